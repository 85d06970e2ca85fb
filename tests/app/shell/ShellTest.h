#pragma once

#include "app/LevelTest.h"
#include "board/model/BoardData.h"
#include "gameplay/board/BoardManager.h"
#include "meta/wisdom/WisdomChallengeHandler.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace zolvane {

/// Adds remote values, and a look at what the game shows and reports.
class ShellTest : public LevelTest {
protected:
    using Json = nlohmann::ordered_json;

    Game& GetGame() { return driver->GetGame(); }

    /// For the next start.
    void SetRemoteValues(std::string_view json) {
        WriteFile(folder.Path() / "remote.json", std::string(json));
        options.settings.remoteConfigUrl = "file://" + (folder.Path() / "remote.json").string();
    }

    void StartAndWait() {
        Start();
        WaitForMainScene();
    }

    void RestartAndWait() {
        Restart();
        WaitForMainScene();
    }

    /// Taps the control, and lets the transition it starts finish.
    void Press(std::string_view control) {
        driver->TapControl(control);
        driver->Wait(0.4s);
    }

    bool CanTap(std::string_view control) {
        return std::ranges::count(driver->Controls(), control, &ReachableControl::name) > 0;
    }

    /// A board of two triples, one of which is that wisdom piece, past the wisdom start popup.
    void EnterLevelWithPiece(int piece) {
        GetGame().wisdom.handler.GetPlayedChallengeData()->StartPopupShown = true;
        GetGame().wisdom.handler.Save();
        EnterLevel();
        Deal("AAABBB");
        for (const int id : {0, 1, 2})
            Board().GetTile(id)->Initialize(TileType::WisdomChallenge, piece);
        GetGameplay().boardManager.SaveBoard();
    }

    bool Shows(std::string_view text) { return std::ranges::count(driver->Texts(), text, &VisibleText::text) > 0; }

    /// The parameters of each event of that name, over all runs.
    std::vector<Json> Sent(std::string_view name) const {
        std::vector<Json> found;
        std::istringstream log(ReadFile(options.engine.dataDirectory / "events.jsonl"));
        for (std::string line; std::getline(log, line);)
            if (const Json event = Json::parse(line); event.at("name") == name)
                found.push_back(event.at("parameters"));
        return found;
    }

    /// One parameter of each of them.
    std::vector<std::string> Sent(std::string_view name, const char* parameter) const {
        std::vector<std::string> values;
        for (const Json& parameters : Sent(name))
            values.push_back(parameters.at(parameter));
        return values;
    }
};

} // namespace zolvane
