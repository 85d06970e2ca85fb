#pragma once

#include "app/GameTest.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// A fixture that plays levels of the real game by tapping. A step that cannot be done throws, which fails the test.
class LevelTest : public GameTest {
protected:
    /// The player level of a short level without a tutorial.
    static constexpr int kPlainLevel = 1;

    /// Starts the game for a player who has won that many levels, and waits until it takes taps.
    void StartAt(int playerLevel);
    /// After `Start` or `Restart`: waits until the loading screen and any intro are over.
    void WaitForMainScene();
    /// Starts or restores the player's level, and waits until it is dealt.
    void EnterLevel();
    /// Replaces the board in play with one flat layer. Each letter is a tile, and each face needs whole triples. A
    /// tile's id is its place in the text.
    void Deal(std::string_view faces);

    /// Taps each tile and lets it land, and its match play.
    void Take(const std::vector<int>& ids);
    /// Follows the hints until the board is finished, or the game takes over. Returns right after the last tap.
    void ClearBoard();

    void WaitForTiles();
    void WaitForInput();
    void WaitForState(std::string_view name);
    void Await(std::string_view what, const std::function<bool()>& condition);

    Gameplay& GetGameplay() { return driver->GetGame().gameplay; }
    BoardData& Board() { return GetGameplay().boardManager.GetBoardData(); }
    int PlayerLevel() { return driver->GetGame().framework.playerLevel.Value(); }
    std::string StateName();
    /// The ids in the tank on screen, from the left.
    std::vector<int> ShownTank();
};

} // namespace zolvane
