#include "app/LevelTest.h"

#include "gameplay/board/UIView_Board.h"

#include <fmt/ranges.h>

#include <limits>

namespace zolvane {

void LevelTest::StartAt(int playerLevel) {
    Start();
    WaitForMainScene();
    // The clear-bar help would step in whenever a test fills the tank.
    Guidance& guidance = driver->GetGame().guidance;
    // One past its limit, where an int has room for it.
    const int hintLimit = guidance.clearBarTutorialConfig->max_extra_hints;
    guidance.clearBarTutorialCounter.SetValue(hintLimit == std::numeric_limits<int>::max() ? hintLimit : hintLimit + 1);
    // Offers would open by themselves. A starter pack that has been shown gets no more time.
    driver->GetGame().starterPack.shownCount.SetValue(1);
    driver->GetGame().levelOffers.lastSpecialAdOfferLevel.SetValue(playerLevel);
    if (playerLevel == PlayerLevel())
        return;
    // A first launch goes straight into the first level, so the level is set for a second one.
    driver->GetGame().framework.playerLevel.SetValue(playerLevel);
    Restart();
    WaitForMainScene();
}

void LevelTest::WaitForMainScene() {
    Await("the main scene", [this] {
        const std::optional<GameScreen>& screen = GetGameplay().screen;
        return screen && &screen->root.GetScene() == &GetEngine().scenes.Current();
    });
    driver->Wait(500ms);
    Await("the intro's end", [this] { return GetGameplay().inputBlockers.IsEmpty(); });
    // The early levels would come with the extra slot, and the tests count on seven.
    for (PowerUpsData::PowerUpData& data : driver->GetGame().powerUps.config.Edit().power_ups)
        data.unlock_level = 0;
}

void LevelTest::EnterLevel() {
    bool isDealt = false;
    const Owner listener;
    GetGameplay().gameplayStarted.Subscribe(listener, [&] { isDealt = true; });
    GetGameplay().gameplayManager.PlayProgression("home");
    Await("the deal", [&] { return isDealt; });
    // The last tiles are still turning.
    driver->Wait(200ms);
}

void LevelTest::Deal(std::string_view faces) {
    constexpr int kColumns = 6;
    std::vector<int> numbers, groups, cells;
    for (const char face : faces) {
        const int id = static_cast<int>(groups.size());
        numbers.push_back(face - 'A' + 1);
        groups.push_back(id);
        cells.push_back(id % kColumns * 200 + id / kColumns * 2);
    }
    // The id of the level in play is kept, so that the board can be restored.
    LevelData level(fmt::format("{}|-1,-1,-1,-1,-1,-1,-1|{}|{}|{}", Board().Id, fmt::join(numbers, ";"),
                                fmt::join(groups, "|"), fmt::join(cells, ";")),
                    LevelDifficulty::VeryEasy);
    level.ParseLevelData(LevelObjective::unknown);
    level.InitializeConfigs(LevelType::Specific, LevelData::kNoScheme);
    GetGameplay().boardManager.InitializeBoard(level, false);
    driver->Wait(100ms);
}

void LevelTest::Take(const std::vector<int>& ids) {
    for (const int id : ids) {
        driver->TapTile(id);
        if (Board().GetTile(id)->IsOnBoard())
            throw std::runtime_error(fmt::format("Tile {} did not follow its tap", id));
        WaitForTiles();
    }
}

void LevelTest::ClearBoard() {
    while (!Board().GameFinished() && !GetGameplay().inputs.GameplayBlocked()) {
        const TileList hint = Board().HintMove(false, Board().Seed, false);
        if (hint.empty())
            throw std::runtime_error("The hints have run out");
        for (const TileData* tile : hint) {
            if (!tile->IsOnBoard() || GetGameplay().inputs.GameplayBlocked())
                continue;
            if (Board().BoardTiles().size() > 1) {
                Take({tile->ID()});
            } else {
                driver->TapTile(tile->ID());
                return;
            }
        }
    }
}

void LevelTest::WaitForTiles() {
    Await("the tank to settle", [this] { return !GetGameplay().boardManager.BoardView().TankHasAnimatedTiles(); });
}

void LevelTest::WaitForInput() {
    Await("input", [this] { return !GetGameplay().inputs.GameplayBlocked(); });
}

void LevelTest::WaitForState(std::string_view name) {
    Await(name, [&] { return StateName() == name; });
}

void LevelTest::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!driver->WaitUntil(condition))
        throw std::runtime_error(fmt::format("Waited in vain for {}, in the state \"{}\" with the blockers {}", what,
                                             StateName(), GetGameplay().inputBlockers.Names()));
}

std::string LevelTest::StateName() {
    const UIStateBase* state = driver->GetGame().interface.uiSystem.CurrentState();
    return state ? state->Name() : "";
}

std::vector<int> LevelTest::ShownTank() {
    return TileUtils::IdsOf(GetGameplay().boardManager.BoardView().Tank().Tiles());
}

} // namespace zolvane
