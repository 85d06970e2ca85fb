/*
 * Checks that tile views end up in the right place and look when their animations are interrupted,
 * redirected or thrown away with their board. Most tests deal a small board, on which ids count up
 * from 0 in the order of the letters, then cut into an animation after a measured wait and look at
 * what remains. Those waits matter: they have to fall inside the animation for the test to mean
 * anything.
 */
#include "app/LevelTest.h"
#include "engine/scene/CanvasGroup.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/DealOrder.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TileViewTest : public LevelTest {
protected:
    void SetUp() override {
        StartAt(kPlainLevel);
        EnterLevel();
    }

    BoardManager& Manager() { return GetGameplay().boardManager; }
    TileData& Tile(int id) { return *Board().GetTile(id); }
    UIView_Tile& View(int id) { return *Manager().BoardView().GetTileView(id); }
    const TileMaterials& Materials(int id) { return View(id).Body().mainView.materials; }
    const TilePalette& Palette() { return driver->GetGame().themes.handler.Palette(); }

    void ExpectAtRestOnItsCell(const TileData& tile) {
        const Node& node = View(tile.ID()).GetNode();
        SCOPED_TRACE(node.Name());
        EXPECT_LT(glm::distance(node.LocalPosition(), Manager().GetPositionByGridPosition(tile.GridPosition())), 0.1f);
        EXPECT_LT(glm::length(node.LocalEuler()), 0.1f);
        EXPECT_FLOAT_EQ(node.LocalScale().x, Manager().GetTileScale());
        // A fade that was cut off can leave a tile in its place but half transparent, so the
        // opacities are checked as well.
        EXPECT_EQ(View(tile.ID()).Body().outlineView.color.a, 1);
        EXPECT_EQ(View(tile.ID()).Body().secondShadowView.color.a, TileBody::kSecondShadowOpacity);
    }
};

TEST(DealOrderTest, TheDiagonalsDecideTheSide) {
    // The cases fit diagonals scaled to the centre {10, 8}. Cell 4, 14 is 6/10 = 0.6 to the left
    // and 6/8 = 0.75 up, so Top wins; at 2, 14 it is 0.8 against 0.75, so Left does. The ties, at
    // the corner 0, 0 and at the centre itself, go to Bottom.
    const std::pair<Vec3Int, DealSide> cases[] = {{{4, 14, 0}, DealSide::Top},   {{2, 14, 0}, DealSide::Left},
                                                  {{18, 8, 0}, DealSide::Right}, {{0, 8, 0}, DealSide::Left},
                                                  {{0, 0, 0}, DealSide::Bottom}, {{10, 8, 2}, DealSide::Bottom}};
    for (const auto& [cell, side] : cases)
        EXPECT_EQ(DealSideOf(cell, {10, 8}), side) << cell.x << ", " << cell.y;
}

TEST_F(TileViewTest, ADealThatIsCutShortLeavesNothingOnTheNextBoard) {
    for (const TileData* tile : Board().Tiles())
        ExpectAtRestOnItsCell(*tile);

    bool completed = false;
    driver->GetGame().tileViews.animations.Shuffle(Manager(), [&] { completed = true; });
    // Long enough to be in the middle of the shuffle, which the next line proves.
    driver->Wait(380ms);
    EXPECT_TRUE(GetGameplay().inputs.HasProcess("shuffle"));

    Deal("AAABBBCCCDDD");
    EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());
    // Gives anything left over from the shuffle time to move the new tiles or to report
    // completion.
    driver->Wait(1s);
    EXPECT_FALSE(completed);
    for (const TileData* tile : Board().Tiles())
        ExpectAtRestOnItsCell(*tile);
}

TEST_F(TileViewTest, OnlyAFreeTileAtRestFollowsATap) {
    Deal("AAABBB");
    Tile(0).SetInteractable(false);
    driver->TapTile(0);
    driver->Wait(50ms);
    // A tile that is not free answers a tap by turning, which shows as an angle.
    EXPECT_GT(std::abs(View(0).GetNode().LocalEuler().z), 1);
    Tile(0).SetInteractable(true);
    // Free again, but still turning from the tap 50 ms ago, so this tap must not take it either.
    driver->TapTile(0);

    Tile(1).SetClickable(false);
    driver->TapTile(1);

    // While tile 3 is forced, the tap on tile 2 has to be ignored although that tile is free.
    Tile(3).SetForcedClick(true);
    driver->TapTile(2);
    EXPECT_THAT(ShownTank(), IsEmpty());
    driver->TapTile(3);
    EXPECT_THAT(ShownTank(), ElementsAre(3));

    driver->Wait(500ms);
    ExpectAtRestOnItsCell(Tile(0));
}

TEST_F(TileViewTest, InterruptedColourChangesEndInTheTilesOwnLook) {
    Deal("AAABBB");
    const TileMaterials free{Palette().tile.Regular, Palette().bottom.Regular};
    const TileMaterials locked{Palette().tile.Locked, Palette().bottom.Locked};

    Tile(0).SetInteractable(false);
    // The second highlight starts 150 ms after the first and so interrupts it. The look to return
    // to must be the locked one, not the colour the first blink had reached.
    for (int blink = 0; blink < 2; ++blink) {
        driver->Wait(150ms);
        View(0).HighlightBlock();
    }
    driver->Wait(200ms);
    EXPECT_EQ(Materials(0)[1], Palette().blocking[0]);
    driver->Wait(1500ms);
    EXPECT_EQ(Materials(0), locked);

    View(0).HighlightBlock();
    driver->Wait(50ms);
    // The tile becomes free during the highlight, so the highlight must end in the free look and
    // not in the one it started from.
    Tile(0).SetInteractable(true);
    driver->Wait(400ms);
    EXPECT_EQ(Materials(0), free);
}

TEST_F(TileViewTest, EveryFlyInCallbackFiresOnceUnlessItsBoardGoes) {
    Deal("AAABBB");
    std::string calls;
    const auto fly = [&](float x, char name) {
        // name is captured by value, because the callback may run long after fly has returned.
        Tile(0).SetTankPosition({x, -5, 80}, 45, 30, [&, name] { calls += name; });
    };
    fly(0, 'a');
    driver->Wait(50ms);
    // The second flight takes over from the first 50 ms in. Neither callback may be lost: both
    // fire, in order, on arrival.
    fly(2, 'b');
    EXPECT_EQ(calls, "");
    driver->Wait(500ms);
    EXPECT_EQ(calls, "ab");

    // The tile already stands at x = 2, so there is no flight and the callback runs within the
    // call.
    fly(2, 'c');
    EXPECT_EQ(calls, "abc") << "It was there already";
    fly(0, 'd');
    // Resetting the view ends the flight early, and its callback fires at once.
    View(0).ResetVisualState();
    EXPECT_EQ(calls, "abcd");

    fly(-3, 'e');
    // Dealing removes the board in mid-flight, and with it the callback, so 'e' must not show up
    // even later.
    Deal("AAABBB");
    driver->Wait(500ms);
    EXPECT_EQ(calls, "abcd");
    ExpectAtRestOnItsCell(Tile(0));
}

TEST_F(TileViewTest, HalosFollowTheHighlightAndTheSelection) {
    const auto haloCount = [this](int id) {
        std::vector<CanvasGroup*> halos;
        View(id).GetNode().FindAllBelow(halos);
        // Counts only the live groups, as a halo that is switched off may remain below the tile.
        return std::ranges::count_if(halos, &Component::IsLive);
    };
    Deal("AAABBB");
    Tile(0).SetHighlighted(true);
    Tile(1).SetHighlighted(true);
    Tile(1).SetHighlighted(false);
    GetGameplay().selectedTileId.SetValue(2);
    driver->Wait(100ms);
    EXPECT_THAT((std::array{haloCount(0), haloCount(1), haloCount(2)}), ElementsAre(1, 0, 1));

    // Neither the highlight of tile 0 nor the selection of tile 2 may carry over to the new tiles
    // with the same ids.
    Deal("AAABBB");
    EXPECT_THAT((std::array{haloCount(0), haloCount(2)}), ElementsAre(0, 0));
}

TEST_F(TileViewTest, AMashGivesUpWhenATileReturnsToTheBoard) {
    Deal("AAABBBCCC");
    const auto mash = [this](int first, int second) {
        // The model is moved to the stock first and the views are mashed after it.
        Manager().OnTilesMovedToStock({&Tile(first), &Tile(second)});
        driver->GetGame().tileViews.animations.MashTiles(Manager(), View(first), View(second));
    };
    mash(0, 1);
    mash(3, 4);
    driver->Wait(100ms);
    // Only the second pair returns. The first mash has to run to its end and fade its tiles out,
    // while the second must give up and leave its tiles opaque on their cells.
    Manager().MoveTilesToBoard({3, 4}, false, true);
    driver->Wait(600ms);
    EXPECT_EQ(View(0).Body().faceView.color.a, 0);
    EXPECT_EQ(View(3).Body().faceView.color.a, 1);
    ExpectAtRestOnItsCell(Tile(3));
}

} // namespace
} // namespace zolvane
