/*
 * Turns boards into saved text and back, and checks which texts are accepted. SavedBoard makes the
 * text from a BoardData, and a BoardDataVariable loads it; a load that is refused leaves
 * GameStarted false and adds a line to the log. The tests share a small game of four tiles, whose
 * text is damaged piece by piece, and a fixture variable that can be loaded many times over.
 */
#include "BoardTest.h"
#include "board/saving/BoardDataVariable.h"

#include <limits>

namespace zolvane {
namespace {

class SavedBoardTest : public BoardTest {
protected:
    /// Tiles 0 and 1 in the tank, and tile 3 covering tile 2.
    static BoardData SmallGame() {
        // Ids follow the order of this list, so A is tile 0 and D is tile 3. The damages and the
        // pending effects below rely on these four ids.
        BoardData board = BoardOf({{'A', {0, 0, 0}}, {'B', {2, 0, 0}}, {'C', {4, 0, 0}}, {'D', {4, 1, 1}}});
        board.Id = "120001";
        board.TilesSets = {{"pond", {2, 3}}};
        board.UsePowerUp(PowerUps::Bomb);
        Tap(board, {0, 1});
        return board;
    }

    SimpleEvent changed;
    BoardDataVariable variable{"board", changed};
};

TEST_F(SavedBoardTest, TheSavedFormStaysAsPlayersHaveIt) {
    const std::string stored = FixtureLines("saved_board.json").at(0);
    EXPECT_EQ(SavedBoard::Serialize(SmallGame()), stored);
    // Reading the stored line and writing it again must give the same text, so a field that is
    // renamed or moved on one side shows up here.
    EXPECT_EQ(SavedBoard::Serialize(SavedBoard::Deserialize(stored)), stored);
}

TEST_F(SavedBoardTest, AGameInPlayComesBackWhole) {
    LevelData level = LargeLevel();
    level.FrozenTilesCount = 3;
    level.FireworkPairsCount = 2;
    variable.Edit() = Deal(level, GameType::Daily, {{TileType::DailyChallenge, 1}});
    for (int move = 0; move < 40; ++move) {
        Tap(variable.Edit(), IdsOf(variable->HintMove(true, -1, true)));
        if (variable->IsTankFull())
            break;
    }
    changed.Invoke();
    EXPECT_GT(variable->GameSaveTimestamp, 0);

    BoardDataVariable restored("board", changed);
    restored.Serialized_Load(variable.Serialized_Save());
    // The cast picks the comparison of BoardRecord; the states of the tiles are compared one by
    // one further down.
    EXPECT_TRUE(static_cast<const BoardRecord&>(restored.Value()) == variable.Value());
    ASSERT_EQ(restored->TileCount(), 144);
    for (const TileData* tile : variable->Tiles())
        EXPECT_TRUE(restored->GetTile(tile->ID())->State() == tile->State()) << tile->ID();
    EXPECT_EQ(IdsOf(restored->HintMove(false, 5, false)), IdsOf(variable->HintMove(false, 5, false)));
}

TEST_F(SavedBoardTest, ABoardAtTheLargestLevelComesBack) {
    BoardData board = SmallGame();
    board.Level = std::numeric_limits<int>::max();
    variable.Serialized_Load(SavedBoard::Serialize(board));
    EXPECT_TRUE(variable->GameStarted);
    EXPECT_EQ(variable->Level, board.Level);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(SavedBoardTest, ABoardThatBreaksTheInvariantsIsUnreadable) {
    // Each pair is a piece of the sound text and what takes its place. If a piece no longer
    // occurs, find returns npos and replace throws, so a renamed field cannot make a case pass
    // unnoticed.
    const std::vector<std::pair<std::string, std::string>> damages{
        {R"("_id":1)", R"("_id":7)"},
        {R"("_type":0)", R"("_type":10)"},
        {R"("_value":1)", R"("_value":10)"},
        {R"("_tileEffect":-1)", R"("_tileEffect":5)"},
        {R"("_location":3)", R"("_location":0)"},
        {R"("_x":2)", R"("_x":0)"},
        {R"("_tankPosition":1)", R"("_tankPosition":0)"},
        {R"("_tankPosition":1)", R"("_tankPosition":7)"},
        {R"("_freezeValue":0)", R"("_freezeValue":-1)"},
        {R"("GameType":0)", R"("GameType":1)"},
        {R"("MaxTilesInTank":7)", R"("MaxTilesInTank":0)"},
        {R"("ID":1)", R"("ID":4)"},
        {R"("IDs":[2,3])", R"("IDs":[2,4])"},
        {R"("StuckTotal":0)", R"("StuckTotal":-1)"},
        {R"("GridSize":{"x":10)", R"("GridSize":{"x":0)"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string text = SavedBoard::Serialize(SmallGame());
        variable.Serialized_Load(text);
        // The sound text is loaded first so that GameStarted is true; the false after the damaged
        // load then cannot be left over from the pair before.
        ASSERT_TRUE(variable->GameStarted);
        variable.Serialized_Load(text.replace(text.find(sound), sound.size(), damaged));
        EXPECT_FALSE(variable->GameStarted) << damaged;
    }
    EXPECT_EQ(Logged().size(), damages.size());
}

TEST_F(SavedBoardTest, WhatAFlowStillOwesIsReadOnlyWhenItCanBeCarriedOut) {
    struct Case {
        PendingEffects pending;
        bool isReadable;
    };
    // Tiles 0 to 3 exist, and tile 0 is already in the tank. Bomb tiles 2, 3, 0 are accepted,
    // while 4 does not exist, two tiles are too few and 3 given twice is a duplicate.
    const std::vector<Case> cases{
        {{.Thaws = 2, .BombTiles = {2, 3, 0}, .Fireworks = 1}, true},
        {{.BombTiles = {2, 3, 4}}, false},
        {{.BombTiles = {2, 3}}, false},
        {{.BombTiles = {2, 3, 3}}, false},
        {{.Thaws = -1}, false},
        {{.Fireworks = -1}, false},
    };
    for (const Case& each : cases) {
        BoardData board = SmallGame();
        board.Pending = each.pending;
        variable.Serialized_Load(SavedBoard::Serialize(board));
        EXPECT_EQ(variable->GameStarted, each.isReadable) << SavedBoard::Serialize(board);
        if (each.isReadable) {
            EXPECT_TRUE(variable->Pending == each.pending);
        }
    }
    EXPECT_EQ(Logged().size(), 5u);
}

} // namespace
} // namespace zolvane
