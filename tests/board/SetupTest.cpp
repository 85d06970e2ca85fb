/*
 * Deals boards from level data and checks what setup has put on them: faces, special tiles,
 * effects and tile sets. Most tests fill in a LevelData, pass it to Deal and examine the tiles of
 * the board that comes back; two call EffectPasses directly. Random choices are pinned down by
 * repeating a deal, by drawing many times, or by weights that leave little to chance.
 */
#include "BoardTest.h"
#include "board/config/TilesCollectionsDefinition.h"
#include "board/design/Dealer.h"
#include "board/levels/LevelsReader.h"
#include "board/setup/EffectPasses.h"
#include "board/tiles/GameData.h"
#include "board/tiles/TileUtils.h"

#include <set>
#include <utility>
#include <vector>

namespace zolvane {
namespace {

using SetupTest = BoardTest;
using TileUtils::Where;

// The set drops repeated values, so its size is the number of different faces of that type and not
// the number of tiles.
std::set<int> ValuesOf(const BoardData& board, TileType type) {
    std::set<int> values;
    for (const TileData* tile : board.Tiles())
        if (tile->Type() == type)
            values.insert(tile->Value());
    return values;
}

TEST_F(SetupTest, StaticLevelKeepsItsGroupsAndGivesSpecialTilesDistinctValues) {
    const BoardData board = Deal(LevelsReader::GetDebugLevel(), GameType::Daily, {{TileType::DailyChallenge, 1}});
    EXPECT_EQ(board.GridSize, Vec2(3, 6.5f));
    EXPECT_TRUE(BoardData::CanMatchTiles(board.GetTiles({0, 15, 21})));
    EXPECT_EQ(board.GetTile(12)->Type(), TileType::Flower);
    EXPECT_EQ(ValuesOf(board, TileType::Flower).size(), 3u);
    EXPECT_EQ(ValuesOf(board, TileType::Season).size(), 3u);
    EXPECT_EQ(ValuesOf(board, TileType::DailyChallenge), (std::set{1, 2, 3}));
    EXPECT_TRUE(HasWholeTriples(board.Tiles()));
}

TEST_F(SetupTest, StaticCellsCarryTheirEffects) {
    // The assertions find the last cells by their digits: 100304 is the tile on x 4, y 3, with a
    // freeze value of 4, and 300102 is the firework on x 2, y 1. The cell 600702 is alone of its
    // kind, so its tile stays plain and a warning is logged.
    const BoardData board = Deal(LevelOf("7|1,1|5;6|0;1|2;3|100304;200000;300102;600702"), GameType::Progression,
                                 {{TileType::WisdomChallenge, 0}});
    EXPECT_EQ(board.GetTile({4, 3, 0})->FreezeValue(), 4);
    EXPECT_FALSE(board.GetTile({4, 3, 0})->IsInteractable());
    EXPECT_FALSE(board.GetTile({0, 0, 0})->IsFaceUp());
    EXPECT_EQ(board.GetTile({2, 1, 0})->Type(), TileType::Firework);
    EXPECT_FALSE(board.GetTile({2, 7, 0})->IsEffectTile());
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::Contains(testing::HasSubstr("no triple")));
}

TEST_F(SetupTest, FacesComeFromTheSchemeFirst) {
    LevelData level = LevelOf("7|1,1||0;2;4;6;8;10;200;202;204;206;208;210");
    // A scheme entry is type, value and weight. The twelve cells hold four triples, so there is
    // room for both entries and for faces from elsewhere.
    level.TilesInScheme = {{TileType::Wind, 2, 5}, {TileType::Dragon, 3, 1}};
    const BoardData board = Deal(level);
    EXPECT_EQ(board.GetDistinctPairsCount(), 3);
    EXPECT_TRUE(ValuesOf(board, TileType::Wind).contains(2));
    EXPECT_TRUE(ValuesOf(board, TileType::Dragon).contains(3));
}

// Daily and adventure levels draw from the whole catalogue, in which no face weighs more than another.
TEST_F(SetupTest, WithoutASchemeFacesComeFromTheWholeCatalogueAndTheBoardStaysWinnable) {
    const LevelData level = LevelOf(FixtureLines("lines.txt").at(0));
    ASSERT_TRUE(std::ranges::all_of(level.TilesInScheme, [](const auto& face) { return face.Weight == 0; }));
    const BoardData first = Deal(level);
    // Without flowers and seasons no two groups share a match key.
    const size_t kinds = TileUtils::GroupByMatchKey(Dealer::DealStrictly(level).Tiles()).size();
    std::set<TileType> types;
    std::set<std::vector<std::pair<TileType, int>>> faces;
    bool groupsSharedAKey = false;
    for (int deal = 0; deal < 20; ++deal) {
        BoardData board = Deal(level);
        std::vector<std::pair<TileType, int>> dealt;
        for (const TileData* tile : board.Tiles()) {
            types.insert(tile->Type());
            dealt.emplace_back(tile->Type(), tile->Value());
        }
        faces.insert(dealt);
        groupsSharedAKey |= TileUtils::GroupByMatchKey(board.Tiles()).size() < kinds;
        ASSERT_EQ(board.Tiles().size(), first.Tiles().size());
        for (size_t i = 0; i < board.Tiles().size(); ++i)
            ASSERT_EQ(board.Tiles()[i]->GridPosition(), first.Tiles()[i]->GridPosition()) << i;
        // The winning order depends on the layout and not on the faces drawn, which is why the
        // moves of the first deal can be played on the others.
        ASSERT_EQ(board.WinnableMoves, first.WinnableMoves);

        // Groups that drew flowers, or seasons, match each other, and the winning order still clears the board.
        for (const MoveData& move : first.WinnableMoves) {
            ASSERT_FALSE(board.IsTankFull()) << deal;
            Tap(board, {move.ID});
        }
        EXPECT_FALSE(board.HasAnyTileOnBoard());
        EXPECT_TRUE(board.TankTiles().empty()) << deal;
    }
    // Equal positions with more than one list of faces show that the deals differ in their faces
    // alone.
    EXPECT_GT(faces.size(), 1u);
    EXPECT_TRUE(groupsSharedAKey);
    for (const TileType type : {TileType::Wind, TileType::Dragon, TileType::Flower, TileType::Season})
        EXPECT_TRUE(types.contains(type)) << GameData::NameOf(type);
}

TEST_F(SetupTest, LayerWeightsCountFromTheTopAndNeverReachTheBottom) {
    std::set<int> layers;
    // With layer 3 on top, the weights 1, 0, 1, 1 belong to layers 3, 2, 1 and 0. Layer 2 has no
    // weight and the bottom is left out in spite of its weight, so 200 draws give just 1 and 3.
    for (int i = 0; i < 200; ++i)
        layers.insert(EffectPasses::GetLayerByProbability({1, 0, 1, 1}, 3).value());
    EXPECT_EQ(layers, (std::set{1, 3}));
    // No layer comes back when the weights are all zero, nor when the top layer is itself the
    // bottom.
    EXPECT_FALSE(EffectPasses::GetLayerByProbability({0, 0}, 3));
    EXPECT_FALSE(EffectPasses::GetLayerByProbability({1}, 0));
}

TEST_F(SetupTest, IceFollowsTheSeedAndTheObjective) {
    LevelData level = LargeLevel();
    level.FrozenTilesCount = 5;
    // Each call deals a new board, so comparing two calls for Progression shows that the ice comes
    // from the level's seed.
    const auto ice = [&](GameType type) { return IdsOf(Where(Deal(level, type).Tiles(), &TileData::IsFrozen)); };
    EXPECT_EQ(ice(GameType::Progression).size(), 5u);
    EXPECT_EQ(ice(GameType::Progression), ice(GameType::Progression));
    EXPECT_EQ(ice(GameType::Adventure), Ids{});

    level.Objective = LevelObjective::frozen_tiles;
    BoardData board = Deal(level, GameType::Adventure);
    board.InitializeAdventureTiles(level);
    ASSERT_EQ(board.AdventureTiles().size(), 5u);
    for (const TileData* tile : board.AdventureTiles())
        EXPECT_GE(tile->Layer(), 2);
    // Five tiles leave the board and the game is finished, because an adventure ends with its
    // objective tiles and not with an empty board.
    board.MoveTilesToStock(board.AdventureTiles(), true);
    EXPECT_TRUE(board.GameFinished());
}

TEST_F(SetupTest, PassesPlaceMirroredMemoryTilesTargetTriplesAndFloatingItems) {
    LevelData level = LargeLevel();
    level.MemoryTilesCount = 2;
    level.MemoryTilesWeights = {1};
    level.TargetPairsCount = 1;
    level.TargetTilesWeights = level.FloatingItemsWeights = {0, 0, 0, 0, 1};
    level.FloatingItemsCount = 3;
    const BoardData board = Deal(level);

    const TileList memory = Where(board.Tiles(), &TileData::IsMemoryEffect);
    ASSERT_EQ(memory.size(), 2u);
    EXPECT_EQ(board.GetSymmetricalTile(*memory[0]), memory[1]);
    const TileList targets = Where(board.Tiles(), &TileData::IsTargetTile);
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_TRUE(BoardData::CanMatchTiles(targets));
    // Three items are asked for and four placed. With the two tiles in the stock that takes six
    // tiles off the plain ones, two whole triples, so the rest can still be matched.
    EXPECT_EQ(Where(board.Tiles(), &TileData::IsFloatingItem).size(), 4u);
    EXPECT_EQ(board.StockTiles().size(), 2u);
    EXPECT_TRUE(HasWholeTriples(Where(board.BoardTiles(), std::not_fn(&TileData::IsFloatingItem))));
}

TEST_F(SetupTest, PassesEndWhenAskedForMoreThanFits) {
    // Nine tiles, seven below and two on top. The counts cannot be reached, so a pass has to end
    // when it runs out of candidates. The memory weights name the top layer alone, which gives two
    // memory tiles at most.
    LevelData level = LevelOf("6000001|1,1||0;2;4;6;8;10;12|1;5");
    level.FrozenTilesCount = level.MemoryTilesCount = level.FireworkPairsCount = level.TargetPairsCount =
        level.FloatingItemsCount = std::numeric_limits<int>::max();
    level.MemoryTilesWeights = {1};
    const BoardData board = Deal(level);
    EXPECT_EQ(Where(board.Tiles(), &TileData::IsMemoryEffect).size(), 2u);
    EXPECT_GE(Where(board.Tiles(), &TileData::IsFireworkEffect).size(), 3u);
    EXPECT_TRUE(HasWholeTriples(board.Tiles()));
}

TEST_F(SetupTest, FireworksAreWholeTriplesWhenTheWinningOrderRepeatsATile) {
    BoardData board = RowOf("AAABBB");
    // Tile 1 comes twice in the order. Cut blindly into threes, it would give 0, 1, 1 and then 2,
    // 3, 4, which mixes two faces. The one whole triple left is 3, 4, 5, although two are asked
    // for.
    for (const int id : {0, 1, 1, 2, 3, 4, 5})
        board.WinnableMoves.push_back({.ID = id});
    LevelData level = LargeLevel();
    level.FireworkPairsCount = 2;
    EffectPasses(board, level).InitializeEffectTiles();
    EXPECT_EQ(IdsOf(Where(board.Tiles(), &TileData::IsFireworkEffect)), (Ids{3, 4, 5}));
}

TEST_F(SetupTest, TileSetsTakeWholeFacesUpToTheirLimitAndAdventuresAlwaysGetOne) {
    // The board has four faces of three tiles. In "capped" the limit stops the pond at two faces,
    // six tiles. In "rare" a face has one chance in 100001 of the pond, so none is expected there
    // until the game type is Adventure, which forces one face of three tiles.
    const auto definitions = FromJson<TilesCollectionsDefinition>(R"({"definitions": [
        {"tiles_collection_name": "capped", "tiles_collection_limits": [{"id": "pond", "limit": 30}],
         "dots": [{"id": "pond", "probability": 1}]},
        {"tiles_collection_name": "rare",
         "dots": [{"id": "regular", "probability": 100000}, {"id": "pond", "probability": 1}]}]})");
    BoardData board = RowOf("AAABBBCCCDDD");
    const auto inPond = [&] {
        return Where(board.Tiles(), [&](const TileData& tile) { return board.GetTileSetForTile(tile.ID()) == "pond"; });
    };
    board.InitializeTileSets("capped", definitions);
    EXPECT_EQ(inPond().size(), 6u);
    EXPECT_TRUE(HasWholeTriples(inPond()));

    board.InitializeTileSets("rare", definitions);
    EXPECT_EQ(inPond().size(), 0u);
    board.GameType = GameType::Adventure;
    board.InitializeTileSets("rare", definitions);
    EXPECT_EQ(inPond().size(), 3u);
    EXPECT_EQ(definitions.GetUsedTileSetsIds("rare"), std::vector<std::string>{"pond"});
}

} // namespace
} // namespace zolvane
