/*
 * Checks that a theme picked by tapping survives a restart and reaches the dealt tiles, that faces
 * exist for the whole range of ids, and that a level-bound tile set replaces the chosen one. The
 * tests read the result back from the handler or from a tile's view.
 */
#include "app/LevelTest.h"
#include "board/tiles/GameData.h"
#include "engine/render/AtlasCache.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {
namespace {

class ThemesTest : public LevelTest {
protected:
    ThemesHandler& Handler() { return driver->GetGame().themes.handler; }
};

TEST_F(ThemesTest, AChoiceMadeByTappingIsWornAndKept) {
    StartAt(kPlainLevel);
    driver->GetGame().interface.states.themes.Activate();
    for (const char* control : {"tiles_2", "tab_backgrounds", "background_4", "close"}) {
        // Each control appears only after the tap before it has taken effect, so every tap is
        // preceded by a pause.
        driver->Wait(800ms);
        driver->TapControl(control);
    }
    WaitForState("Home");

    Restart();
    WaitForMainScene();
    EXPECT_EQ(Handler().BackgroundId(), 4);
    EnterLevel();
    Deal("AAA");
    const TileBody& body = GetGameplay().boardManager.BoardView().GetTileView(0)->Body();
    EXPECT_EQ(body.faceView.sprite, LoadSprite("tiles/tiles_assets_2", "dot_01"));
    EXPECT_EQ(body.mainView.materials[1], TilePalette::OfTheme(2).bottom.Regular);
}

TEST_F(ThemesTest, EveryThemeHasEveryFaceAndAnIdOutOfRangeReadsAsTheFirst) {
    StartAt(0);
    // MaxTileFaceId is itself a valid id, hence the inclusive bound.
    for (int id = 0; id <= ThemesHandler::MaxTileFaceId; ++id) {
        Handler().SetFaceId(id);
        for (const TileDataSimplified& face : GameData::GetAllTiles())
            EXPECT_TRUE(Handler().GetTileFace(face.Type, face.Value, "")) << id << GameData::NameOf(face.Type);
    }
    Handler().SetFaceId(7);
    Handler().SetBackgroundId(-1);
    EXPECT_EQ(Handler().TilesFaceId(), 0);
    EXPECT_EQ(Handler().BackgroundId(), 0);
}

TEST_F(ThemesTest, ATileSetTakesOverOnceItsLevelsAreReached) {
    StartAt(0);
    const auto face = [this] { return Handler().GetTileFace(TileType::Dot, 1, "pond"); };
    // Below its level the named set is not there yet, and the face comes from the chosen theme, 0.
    EXPECT_EQ(face(), LoadSprite("tiles/tiles_assets_0", "dot_01"));

    driver->GetGame().framework.playerLevel.SetValue(30);
    // The set does not have to be there as soon as the level changes, so the test waits for it.
    Await("the tile set", [this] { return Handler().HasTileSet("pond"); });
    EXPECT_EQ(face(), LoadSprite("tiles/tiles_assets_pond", "dot_01"));
}

} // namespace
} // namespace zolvane
