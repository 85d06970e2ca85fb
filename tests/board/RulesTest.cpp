/*
 * Tests the rules of play on small hand-made boards and on one large dealt level: blocking,
 * matching, ice, moves and undo, hints and play-outs. State that the board or a solver keeps
 * between moves is compared with the same state worked out afresh, after long runs of random
 * changes. In the hand-made boards tiles are named by id, which is their place in the list.
 */
#include "BoardTest.h"
#include "board/simulator/PlayOuts.h"
#include "board/solver/HintSolver.h"

namespace zolvane {
namespace {

using RulesTest = BoardTest;

// B overlaps A by a part, one layer up. C is as high but merely touches A's edge, and D covers A
// from layer 3 behind the nearer B. E stands beside A and counts as a side blocker, yet does not
// keep A from being free at the end.
TEST_F(RulesTest, OnlyTheNearestOverlappingLayerBlocks) {
    BoardData board =
        BoardOf({{'A', {4, 4, 0}}, {'B', {5, 3, 1}}, {'C', {2, 4, 1}}, {'D', {4, 4, 3}}, {'E', {6, 4, 0}}});
    TileData& bottom = *board.GetTile(0);
    EXPECT_EQ(IdsOf(bottom.TopBlockers()), Ids{1});
    EXPECT_EQ(board.GetTilesFeedbackTypes({&bottom}), std::vector{TileFeedbackType::LockedTop});
    EXPECT_EQ(IdsOf(BoardData::GetTileSideBlockers(board.Tiles(), bottom)), Ids{4});

    // With B gone the next layer that overlaps takes its place, so D must be found although layer
    // 2 is empty.
    board.MoveTilesToStock(board.GetTiles({1}), true);
    EXPECT_EQ(IdsOf(bottom.TopBlockers()), Ids{3});
    Tap(board, {3});
    EXPECT_TRUE(bottom.IsInteractable());
}

// Blockers are kept up to date change by change, and the static search over the tiles on the board
// serves as the reference after every step.
TEST_F(RulesTest, KeptBlockersAgreeWithAFreshSearchThroughMovesUndosShufflesAndCopies) {
    BoardData board = Deal(LargeLevel());
    for (int step = 0; step < 150; ++step) {
        TileData* tile = board.GetTile(RandomRange(0, board.TileCount()));
        tile->SetLocation(tile->IsOnBoard() ? TileLocation::Stock : TileLocation::Board);
        if (step % 7 == 0) {
            TileData* other = board.GetTile(RandomRange(0, board.TileCount()));
            // Saved before the first move, since otherwise both tiles would end in the same cell.
            const Vec3Int cell = tile->GridPosition();
            tile->SetPositionOnLayer(other->GridPosition());
            other->SetPositionOnLayer(cell);
        }
        // Tile pointers taken earlier in the step are not used after this assignment; the lists
        // below are fetched anew.
        if (step % 11 == 0)
            board = BoardData(board);
        board.CheckInteractableTiles();

        const TileList onBoard = board.BoardTiles();
        const int maxLayer = board.MaxLayer();
        for (const TileData* each : onBoard)
            ASSERT_EQ(each->TopBlockers(), BoardData::GetTileTopBlockers(onBoard, *each, maxLayer)) << step;
    }
}

TEST_F(RulesTest, PricesKeptThroughAGameAgreeWithFreshOnes) {
    BoardData board = Deal(LargeLevel());
    // These two live through the whole run and have to follow each change, while their
    // counterparts are built anew in every step that still has tiles on the board.
    RemovalCosts kept(board.Tiles());
    HintSolver keptSolver(board);
    for (int step = 0; step < 150; ++step) {
        TileData* tile = board.GetTile(RandomRange(0, board.TileCount()));
        tile->SetLocation(tile->IsOnBoard() ? TileLocation::Stock : TileLocation::Board);
        if (step % 5 == 0) {
            TileData* other = board.GetTile(RandomRange(0, board.TileCount()));
            const Vec3Int cell = tile->GridPosition();
            tile->SetPositionOnLayer(other->GridPosition());
            other->SetPositionOnLayer(cell);
        }
        board.CheckInteractableTiles();
        // An empty board has nothing to price or solve.
        if (!board.HasAnyTileOnBoard())
            continue;
        const TileList onBoard = board.BoardTiles();
        RemovalCosts fresh(board.Tiles());
        kept.Update(onBoard);
        fresh.Update(onBoard);
        for (const TileData* each : onBoard)
            ASSERT_EQ(kept.ReducedCost(*each), fresh.ReducedCost(*each)) << step;
        ASSERT_EQ(IdsOf(keptSolver.DPSolution(step)), IdsOf(HintSolver(board).DPSolution(step))) << step;
    }
}

TEST_F(RulesTest, TilesJoinTheirKindInTheTankAndLeaveInThrees) {
    BoardData board = RowOf("ACBAA");
    // The taps bring A, B, C, A. The second A goes in next to the first and pushes B and C back,
    // which gives 0, 3, 2, 1.
    Tap(board, {0, 2, 1, 3});
    EXPECT_EQ(IdsOf(board.TankTiles()), (Ids{0, 3, 2, 1}));
    // The third A completes the triple. It leaves for the stock, and B and C close up to positions
    // 0 and 1.
    Tap(board, {4});
    EXPECT_EQ(IdsOf(board.StockTiles()), (Ids{0, 3, 4}));
    EXPECT_EQ(board.GetTile(2)->TankPosition(), 0);
    EXPECT_EQ(board.GetTile(1)->TankPosition(), 1);
    EXPECT_FALSE(board.GameFinished());

    board.MoveTilesToStock(board.GetTiles({2}), true);
    EXPECT_EQ(board.GetTile(1)->TankPosition(), 0);
}

TEST_F(RulesTest, FlowersMatchByTypeAndFloatingItemsNever) {
    const BoardData board = RowOf("AAAA");
    const TileList& tiles = board.Tiles();
    // Flowers 1 and 4 match although their values differ, while Season 1 shares its value with
    // Flower 1 and still does not match. A lone floating item and an empty group are refused too.
    tiles[0]->Initialize(TileType::Flower, 1);
    tiles[1]->Initialize(TileType::Flower, 4);
    tiles[2]->Initialize(TileType::Season, 1);
    tiles[3]->SetEffectType(TileEffect::FloatingItem);
    EXPECT_TRUE(BoardData::CanMatchTiles({tiles[0], tiles[1]}));
    EXPECT_FALSE(BoardData::CanMatchTiles({tiles[0], tiles[2]}));
    EXPECT_FALSE(BoardData::CanMatchTiles({tiles[3]}));
    EXPECT_FALSE(BoardData::CanMatchTiles({}));
}

// Tile 0 lies on the frozen tile 3 and is tapped last, so the move that completes the triple also
// uncovers the ice, and its value goes from 1 to 0. Tile 4 is still under tile 5 and keeps the
// full 4 that the Frozen effect starts with.
TEST_F(RulesTest, AMatchThawsTheIceThatIsUncoveredByThen) {
    BoardData board = BoardOf(
        {{'A', {0, 0, 1}}, {'A', {2, 0, 0}}, {'A', {4, 0, 0}}, {'B', {0, 0, 0}}, {'B', {6, 0, 0}}, {'C', {6, 0, 1}}});
    board.GetTile(3)->SetFreezeValue(1);
    board.GetTile(4)->SetEffectType(TileEffect::Frozen);
    Tap(board, {1, 2, 0});
    EXPECT_TRUE(board.GetTile(3)->IsInteractable());
    EXPECT_EQ(board.GetTile(4)->FreezeValue(), 4);
}

// Removing the move of tile 0 must take the tap just recorded and leave the composite of tiles 1,
// 2 and 3 as it was.
TEST_F(RulesTest, ACompositeMoveIsNeverTakenForTileZeros) {
    BoardData board = RowOf("ABBBC");
    board.MoveTilesToStock(board.GetTiles({1, 2, 3}), true);
    board.AddMove(Ids{1, 2, 3}, true, true);
    const MoveData composite = board.Moves.back();
    Tap(board, {0});
    board.RemoveMove(0);
    EXPECT_EQ(board.Moves, std::vector{composite});

    Tap(board, {4});
    // Asks for three undos with two moves recorded. Tile 4 comes back to the board, but the
    // composite stays and so do its tiles in the stock.
    board.UndoLastMoves(3);
    EXPECT_EQ(board.Moves, std::vector{composite});
    EXPECT_EQ(IdsOf(board.BoardTiles()), Ids{4});
}

TEST_F(RulesTest, TileEventsTellTheViewWhatItNeeds) {
    TileData tile;
    tile.Initialize({0, 0, 0});
    std::vector<Seconds> delays;
    int interactableEvents = 0;
    // Subscribed after Initialize, so setting up the tile is not counted.
    tile.OnFreezeValueChanged.Subscribe(owner, [&] { delays.push_back(tile.FreezeAnimationDelay()); });
    tile.OnInteractableStateChanged.Subscribe(owner, [&] { ++interactableEvents; });

    // Freezing itself reports no delay. RemoveFreeze passes on its own 250ms, the value -3 is cut
    // to 0 and reported with the default 500ms, and setting 0 again changes nothing and stays
    // silent.
    tile.SetEffectType(TileEffect::Frozen);
    tile.RemoveFreeze(1, 250ms);
    tile.SetFreezeValue(-3);
    tile.SetFreezeValue(0);
    EXPECT_EQ(delays, (std::vector<Seconds>{250ms, 500ms}));

    tile.SetTutorial(true);
    tile.SetInteractable(false);
    tile.SetInteractable(false);
    // A tutorial tile reads as interactable even after SetInteractable(false).
    EXPECT_TRUE(tile.IsInteractable());
    EXPECT_EQ(interactableEvents, 2);
}

// Tile pointers stay valid when the board is moved and when a match sends tiles to the stock.
// Reset ends their life, so none may be kept beyond it.
TEST_F(RulesTest, TilesLiveUntilTheNextSetUp) {
    BoardData board = RowOf("AAA");
    const std::weak_ptr<void> lifetime = board.TilesLifetime();
    const TileList tiles = board.Tiles();
    BoardData moved = std::move(board);
    Tap(moved, {0, 1, 2});
    EXPECT_EQ(moved.Tiles(), tiles);
    EXPECT_FALSE(lifetime.expired());
    moved.Reset();
    EXPECT_TRUE(lifetime.expired());
}

TEST_F(RulesTest, HintCompletesTheTanksPairThroughItsCoverUnlessThatIsFrozen) {
    BoardData board = BoardOf({{'A', {0, 0, 0}},
                               {'A', {2, 0, 0}},
                               {'A', {4, 0, 0}},
                               {'B', {4, 0, 1}},
                               {'B', {6, 0, 0}},
                               {'B', {8, 0, 0}},
                               {'B', {10, 0, 0}}});
    Tap(board, {0, 1});
    // The tank holds two A's, and the third lies under tile 3. The hint names the cover first and
    // then the A, although tiles 4, 5 and 6 would make a free triple.
    EXPECT_EQ(IdsOf(board.HintMove(false, -1, false)), (Ids{3, 2}));

    board.GetTile(3)->SetEffectType(TileEffect::Frozen);
    board.CheckInteractableTiles();
    EXPECT_TRUE(board.HintMove(false, -1, false).empty());
    EXPECT_FALSE(board.IsBoardWinnable());

    // The recorded moves are passed over until one can be played: 0 is in the tank, 2 is covered
    // and 3 is frozen. Tile 5 is a memory tile, taken when the last argument is true and skipped
    // for 4 when it is false.
    board.WinnableMoves = {{.ID = 0}, {.ID = 2}, {.ID = 3}, {.ID = 5}, {.ID = 4}};
    board.GetTile(5)->SetEffectType(TileEffect::Memory);
    EXPECT_EQ(IdsOf(board.HintMove(true, -1, false)), Ids{4});
    EXPECT_EQ(IdsOf(board.HintMove(true, -1, true)), Ids{5});
}

// Stacks 90 layers of two tiles, with B's on the top two. All else lies under layer 89, so a hint
// that begins lower would name a tile that cannot be taken.
TEST_F(RulesTest, HintSurvivesCostsBeyondSixtyFourBits) {
    std::vector<Placed> tower;
    for (int layer = 0; layer < 90; ++layer)
        for (const int x : {0, 1})
            tower.push_back({layer < 88 ? 'A' : 'B', {x, 0, layer}});
    EXPECT_EQ(BoardOf(tower).HintMove(false, 1, false).front()->Layer(), 89);
}

TEST_F(RulesTest, WinnablePercentTellsLostBoardsFromWonOnes) {
    // One column: only the top tile is ever free.
    const auto column = [](std::string_view faces) {
        std::vector<Placed> placed;
        for (const char face : faces)
            placed.push_back({face, {0, 0, placed.size()}});
        return BoardOf(placed);
    };
    // A column has one order of play, so the result is 100 or 0. With three faces six tiles wait
    // before the seventh completes a triple; with four faces eight would have to wait, more than
    // the tank allows.
    EXPECT_EQ(PlayOuts::GetWinnablePercent(column("ABCABCABC"), 10), 100);
    EXPECT_EQ(PlayOuts::GetWinnablePercent(column("ABCDABCDABCD"), 10), 0);

    using enum LevelDifficulty;
    // 1, 11 and 97 fall into gaps between the bands and give Unknown, while 64 and 65, or 84 and
    // 85, stand on either side of a border.
    const std::map<int, LevelDifficulty> bands{{1, Unknown}, {2, VeryHard},     {11, Unknown},     {30, Hard},
                                               {64, Medium}, {65, MediumEasy2}, {75, MediumEasy1}, {84, MediumEasy1},
                                               {85, Easy},   {97, Unknown},     {98, VeryEasy}};
    for (const auto& [percent, difficulty] : bands)
        EXPECT_EQ(PlayOuts::GetDifficulty(percent), difficulty) << percent;
}

// One Series serves several play-outs, so nothing left over from an earlier one may change the
// moves of the next.
TEST_F(RulesTest, PlayOutsOfASeriesAreThoseOfLonePlayOuts) {
    BoardData board = Deal(LargeLevel());
    // Part-way through a game, so that blockers have changed since the deal.
    for (int move = 0; move < 4; ++move)
        board.SimulateMove(board.HintMove(false, move, false));
    PlayOuts::Series series(board);
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        std::vector<MoveData> lone;
        {
            // The block ends this source before the second one is made, so both runs draw the same
            // sequence from its beginning.
            const RandomSource random(seed);
            lone = PlayOuts::SimulateGameResult(board, false).Moves;
        }
        const RandomSource random(seed);
        EXPECT_EQ(series.PlayOut(false).Moves, lone) << seed;
    }
}

} // namespace
} // namespace zolvane
