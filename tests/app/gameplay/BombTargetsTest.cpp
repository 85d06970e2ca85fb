/*
 * Fixes which three tiles a bomb takes and in what order. An adventure's objective comes first,
 * then a group begun in the tank, then a group on the board, and with none of these the choice is
 * empty.
 */
#include "gameplay/powerups/BombTargets.h"

#include "board/BoardTest.h"

namespace zolvane {
namespace {

using BombTargetsTest = BoardTest;

TEST_F(BombTargetsTest, ATankTileIsCompletedFromAnyLayerTheHighestFirst) {
    BoardData board = BoardOf(
        {{'A', {0, 0, 0}}, {'A', {2, 0, 0}}, {'A', {2, 0, 1}}, {'A', {2, 0, 2}}, {'B', {2, 0, 3}}, {'B', {4, 0, 0}}});
    Tap(board, {0});
    // Tile 3 is taken although tile 4 lies on it, and tile 1, the lowest of its face, is left
    // over.
    EXPECT_EQ(IdsOf(BombTargets::Choose(board)), (Ids{0, 3, 2}));
}

TEST_F(BombTargetsTest, AGroupThatOnlyIceCouldCompleteIsPassedOver) {
    BoardData board = RowOf("AAABBB");
    Tap(board, {0, 1});
    board.GetTile(2)->SetEffectType(TileEffect::Frozen);
    board.CheckInteractableTiles();
    EXPECT_EQ(IdsOf(BombTargets::Choose(board)), (Ids{3, 4, 5}));

    board.GetTile(5)->SetEffectType(TileEffect::Frozen);
    board.CheckInteractableTiles();
    EXPECT_EQ(IdsOf(BombTargets::Choose(board)), Ids{});
}

TEST_F(BombTargetsTest, AnAdventuresObjectiveComesBeforeTheTank) {
    BoardData board = RowOf("AAABBB");
    Tap(board, {0, 1});
    board.GetTile(4)->SetAdventure(true);
    board.Objective = LevelObjective::target_tiles;
    EXPECT_EQ(IdsOf(BombTargets::Choose(board)), (Ids{0, 1, 2}));

    // The marked tile counts only in an adventure game, and then leads its group.
    board.GameType = GameType::Adventure;
    EXPECT_EQ(IdsOf(BombTargets::Choose(board)), (Ids{4, 3, 5}));
}

} // namespace
} // namespace zolvane
