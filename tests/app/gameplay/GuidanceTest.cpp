/*
 * Plays levels through the driver and checks the help laid over the board: onboarding lessons, the
 * clear-bar help and the no-moves screen. A test picks its start, either the player level that a
 * lesson belongs to or a plain level with faces dealt by the test, then takes tiles by id and
 * reads back texts, controls, tile flags and board data. Counters and config values are set on the
 * running game, so they have to follow the start and precede the move that depends on them. The
 * waits are part of the sequence, since messages and buttons may come some time after the move
 * that causes them.
 */
#include "app/LevelTest.h"
#include "engine/render/Image.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/nomoves/UIBehaviour_NoMoves.h"
#include "gameplay/tiles/UIView_Tile.h"

#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GuidanceTest : public LevelTest {
protected:
    /// Starts the game at the onboarding level that has this lesson.
    void EnterLesson(std::string_view tutorial) {
        // The game has to be running before its list of onboarding levels can be read.
        StartAt(0);
        const auto& entries = GetGameplay().levelsProgression->onboarding;
        const auto entry = std::ranges::find(entries, tutorial, &LevelsReader::ProgressionData::tutorial);
        // A fatal assertion in a helper returns from the helper alone, so with an unknown lesson
        // name the test goes on without having entered a level.
        ASSERT_NE(entry, entries.end());
        // The player level is the entry's index in the list: the third onboarding entry is played
        // at player level 2.
        GetGame().framework.playerLevel.SetValue(static_cast<int>(entry - entries.begin()));
        EnterLevel();
        driver->Wait(500ms);
    }

    // Help is switched on by setting its counter to 0 before the level is entered. The level's own
    // tiles are then replaced by the given faces, where the id of a tile is its index in the
    // string.
    void EnterPlainLevel(std::string_view faces, bool withClearBarHelp) {
        StartAt(kPlainLevel);
        if (withClearBarHelp)
            GetGame().guidance.clearBarTutorialCounter.SetValue(0);
        EnterLevel();
        DealWithSevenSlots(faces);
        driver->Wait(500ms);
    }

    // The slot count is set after the deal because dealing works it out anew and may grant the
    // extra slot. Tests that count free slots or fill the tank rely on exactly this size.
    void DealWithSevenSlots(std::string_view faces) {
        Deal(faces);
        Board().MaxTilesInTank = BoardData::kTankSlots;
    }

    // Ids 0 to 6 are seven different faces, so they fill the seven slots without a match, while
    // two more tiles of each face stay on the board. The last wait gives the screen time to bring
    // in its texts and buttons.
    void GetStuck() {
        DealWithSevenSlots("ABCDEFGAABBCCDDEEFFGG");
        Take({0, 1, 2, 3, 4, 5, 6});
        WaitForState("NoMoves");
        driver->Wait(1600ms);
    }

    // Both conditions are needed: a lesson limits which tiles can be clicked, while ice makes a
    // tile non-interactable.
    std::vector<int> TakeableTiles() {
        return TileUtils::IdsOf(TileUtils::Where(
            Board().BoardTiles(), [](const TileData& tile) { return tile.IsClickable() && tile.IsInteractable(); }));
    }

    std::vector<int> ForcedTiles() {
        return TileUtils::IdsOf(TileUtils::Where(Board().BoardTiles(), &TileData::IsForcedClick));
    }

    // Looks for a case-sensitive part of any visible text, so a single telling word is enough.
    bool Shows(std::string_view words) {
        return std::ranges::any_of(driver->Texts(),
                                   [&](const VisibleText& each) { return each.text.find(words) != std::string::npos; });
    }

    bool CanTap(std::string_view control) {
        return std::ranges::count(driver->Controls(), control, &ReachableControl::name) > 0;
    }

    std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const ReachableControl& control : driver->Controls())
            names.push_back(control.name);
        return names;
    }

    Game& GetGame() { return driver->GetGame(); }
};

TEST_F(GuidanceTest, TheWelcomeStaysUntilTheFirstMatch) {
    EnterLesson("first_level");
    // The hinted tiles form a triple, so the first two cannot match and the third must.
    const std::vector<int> triple = TileUtils::IdsOf(Board().HintMove(false, 1, false));
    Take({triple.at(0), triple.at(1)});
    EXPECT_TRUE(Shows("Welcome"));
    Take({triple.at(2)});
    EXPECT_FALSE(Shows("Welcome"));
}

TEST_F(GuidanceTest, ALessonOffersOnlyItsTilesSurvivesARelaunchAndThenLetsGo) {
    for (const char* lesson : {"flowers", "seasons"}) {
        SCOPED_TRACE(lesson);
        EnterLesson(lesson);
        ASSERT_EQ(TakeableTiles().size(), 3u);
        EXPECT_FALSE(CanTap("restart"));
        // One of the three is taken before the relaunch, so the lesson has to resume half done
        // rather than start again.
        Take({TakeableTiles().front()});

        Restart();
        WaitForMainScene();
        EnterLevel();
        driver->Wait(500ms);
        EXPECT_TRUE(Shows(lesson));
        // The list is worked out once, before the first tap, so tiles that become takeable on the
        // way are not added to it.
        Take(TakeableTiles());
        driver->Wait(500ms);
        EXPECT_FALSE(Shows(lesson));
        EXPECT_EQ(Board().TutorialId, "");
        EXPECT_TRUE(std::ranges::all_of(Board().BoardTiles(), &TileData::IsClickable));
        EXPECT_TRUE(CanTap("restart"));
    }
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GuidanceTest, TheEffectLessonCracksIceAndEndsWithFireworks) {
    EnterLesson("effect_tiles");
    ASSERT_EQ(Board().MaxTilesInTank, BoardData::kTankSlots);
    // The lesson has three steps, and the first two both speak of ice. Each offers one triple, and
    // taking it leads to the next step.
    for (const char* words : {"Ice", "Ice", "fireworks"}) {
        EXPECT_TRUE(Shows(words));
        // The tank stays under the fader with its extra-slot button: no power-up while the lesson holds the board.
        EXPECT_THAT(ControlNames(), ElementsAre()) << words;
        ASSERT_EQ(TakeableTiles().size(), 3u);
        Take(TakeableTiles());
    }
    WaitForInput();
    EXPECT_TRUE(CanTap("extra_slot"));
    EXPECT_EQ(Board().MaxTilesInTank, BoardData::kTankSlots);
    EXPECT_EQ(Board().TutorialId, "");
    // Two tiles are still frozen when the lesson ends. The match of 0, 4 and 7 then has to free
    // them without any guidance.
    EXPECT_EQ(Board().FrozenTiles().size(), 2u);
    Take({0, 4, 7});
    EXPECT_THAT(Board().FrozenTiles(), ElementsAre());
    Take({27, 28, 29});
}

TEST_F(GuidanceTest, ALessonWhoseTilesCannotBeTakenDoesNotTrapThePlayer) {
    EnterLesson("flowers");
    const std::vector<int> flowers = TakeableTiles();
    // Freezing the third flower after the lesson has begun makes its triple impossible to
    // complete. Once the other two are taken, no tile of the lesson is left to take, and the rest
    // of the board has to open up.
    Board().GetTile(flowers.back())->SetFreezeValue(TileData::kFullFreeze);
    Take({flowers[0], flowers[1]});
    EXPECT_FALSE(TakeableTiles().empty());
    EXPECT_TRUE(CanTap("restart"));

    // Taken while it was lifted towards the eye, a tile comes back on its cell.
    driver->TapControl("undo");
    driver->Wait(500ms);
    // Undo returns the latest tile, which is the second flower.
    const TileData& undone = *Board().GetTile(flowers[1]);
    ASSERT_TRUE(undone.IsOnBoard());
    // The data alone would not show a tile left hanging in the air, so the position of its node is
    // compared with that of its cell.
    const Vec3 shown = GetGameplay().boardManager.BoardView().GetTileView(undone.ID())->GetNode().LocalPosition();
    EXPECT_LT(glm::distance(shown, GetGameplay().boardManager.GetPositionByGridPosition(undone.GridPosition())), 0.5f);
}

TEST_F(GuidanceTest, TheClearBarHelpExplainsForcesItsTriplesAndLaterOnlyHints) {
    // The triples of the first three faces are A at 0, 1, 5, B at 2, 3, 6 and C at 4, 7, 8. From D
    // on, the three tiles of a face follow each other.
    EnterPlainLevel("AABBCABCCDDDEEEFFFGGGHHH", true);
    // Four tiles leave three of the seven slots free, which is not yet tight enough. The fifth
    // leaves two and brings the message.
    Take({0, 1, 2, 3});
    EXPECT_FALSE(Shows("almost full"));
    Take({4});
    EXPECT_TRUE(Shows("almost full"));
    EXPECT_FALSE(CanTap("next"));
    // The button to go on appears with a delay, so it is checked as absent first and tapped a
    // second later.
    driver->Wait(1s);
    driver->TapControl("next");

    // The tank holds two A, two B and one C. Tile 6 completes B and is forced first, and tile 5
    // then completes A. A tap on any other tile, such as 9, has to be ignored meanwhile.
    EXPECT_THAT(ForcedTiles(), ElementsAre(6));
    driver->TapTile(9);
    EXPECT_TRUE(Board().GetTile(9)->IsOnBoard());
    Take({6});
    EXPECT_THAT(ForcedTiles(), ElementsAre(5));
    Take({5});
    EXPECT_FALSE(GetGame().powerUps.clearBarTutorialActive.Value());

    // One C is left, and D, E, F and G bring the tank back to five tiles. This time the two
    // missing C tiles are merely highlighted, and input stays open.
    Take({9, 12, 15, 18});
    EXPECT_THAT(TileUtils::IdsOf(Board().HighlightedTiles()), UnorderedElementsAre(7, 8));
    EXPECT_THAT(ForcedTiles(), ElementsAre());
    EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());
}

TEST_F(GuidanceTest, TheClearBarHelpWaitsUntilTheLessonIsOver) {
    EnterLesson("flowers");
    GetGame().guidance.clearBarTutorialCounter.SetValue(0);
    // With this value the very first tile taken leaves the configured number of free slots, so the
    // lesson is all that can hold the help back.
    GetGame().guidance.clearBarTutorialConfig.Edit().empty_slots = Board().MaxTilesInTank - 1;
    // A shuffle takes the lesson's fader down until the next match.
    GetGame().powerUps.handler.UsePowerUp(PowerUps::Shuffle);
    WaitForInput();
    ASSERT_FALSE(TakeableTiles().empty());
    Take({TakeableTiles().front()});
    EXPECT_FALSE(GetGame().powerUps.clearBarTutorialActive.Value());
    EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());
}

TEST_F(GuidanceTest, TheClearBarHelpDoesNotOutliveItsBoard) {
    EnterPlainLevel("AABBCABCC", true);
    // Five tiles start the help, and the process check proves that it is running when the restart
    // comes.
    Take({0, 1, 2, 3, 4});
    ASSERT_TRUE(GetGameplay().inputs.HasProcess("Tutorial"));
    GetGameplay().gameplayManager.RestartGame("debug");
    driver->Wait(4s);
    EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());
    EXPECT_FALSE(Shows("almost full"));
    EXPECT_THAT(ForcedTiles(), ElementsAre());
    EXPECT_TRUE(CanTap("restart"));
}

TEST_F(GuidanceTest, TheTutorialWaitsForAPopupOfTheLevelsStart) {
    const Owner offers;
    StartAt(0);
    // The subscription needs the game that StartAt created, and must be in place before the level
    // starts, which is when the popup is activated.
    GetGame().guidance.tryShowSpecialAdOffers.Subscribe(offers, [this] { GetGame().ads.noAdState.Activate(); });
    EnterLevel();
    driver->Wait(1s);
    EXPECT_FALSE(Shows("Welcome"));
    GetGame().interface.uiSystem.ClearAllPopups();
    // The state is back at once, while the tutorial follows within the next 400 ms.
    EXPECT_EQ(StateName(), "Game");
    driver->Wait(400ms);
    EXPECT_TRUE(Shows("Welcome"));
}

TEST_F(GuidanceTest, AStuckPlayerCanShuffleRestartOrLeave) {
    EnterPlainLevel("AAA", false);
    // Two earlier showings make the next one the third, the last that still explains itself in
    // words. The second GetStuck is then the fourth.
    GetGame().guidance.noMovesShownCount.SetValue(2);
    GetStuck();
    EXPECT_TRUE(Shows("Nothing more can be played"));
    driver->TapControl("shuffle");
    WaitForInput();
    EXPECT_EQ(StateName(), "Game");
    // The shuffle from this screen first takes three of the seven tiles out of the tank.
    EXPECT_EQ(ShownTank().size(), 4u);

    GetStuck();
    EXPECT_FALSE(Shows("Nothing more can be played"));
    const int attempt = Board().Attempt;
    driver->TapControl("restart");
    driver->Wait(500ms);
    WaitForInput();
    EXPECT_EQ(StateName(), "Game");
    EXPECT_EQ(Board().Attempt, attempt + 1);
    EXPECT_THAT(ShownTank(), ElementsAre());

    GetStuck();
    driver->Back();
    WaitForState("Home");
    EXPECT_EQ(driver->ErrorCount(), 0);
}

// The cases share one running game and their edits to the config add up. Shuffle is removed in the
// fourth case and stays away in the fifth and sixth, and Bomb goes in the last one, so the order
// of the cases matters.
TEST_F(GuidanceTest, TheNoMovesScreenOffersOnlyWhatTheStuckPlayerCanUse) {
    EnterPlainLevel("AAA", false);
    // The shuffles pack is on sale from its minimum level on, counted from 1.
    const int packLevel = GetGame().levelOffers.shufflesPack.Config->min_level - 1;
    const std::set<std::string> choices{"shuffle", "buy_shuffles", "bomb"};
    struct Case {
        const char* what;
        int playerLevel;
        int shuffles;
        std::optional<PowerUps> leftOut;
        std::set<std::string> offered;
        bool describes;
        bool iced = false;
    };
    const Case cases[] = {
        {"one from an ad, and the pack in place of the words", packLevel, 0, {}, {"shuffle", "buy_shuffles"}, false},
        {"a shuffle from stock", packLevel, 2, {}, {"shuffle"}, true},
        {"one from an ad, the pack not yet on sale", packLevel - 1, 0, {}, {"shuffle"}, true},
        {"no shuffle, and no ice for the wand", kPlainLevel, 2, PowerUps::Shuffle, {}, true},
        {"no shuffle: the wand for the ice", kPlainLevel, 2, {}, {"bomb"}, true, true},
        {"neither", kPlainLevel, 2, PowerUps::Bomb, {}, true, true},
    };
    PowerUpsWiring& powerUps = GetGame().powerUps;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        GetGame().framework.playerLevel.SetValue(each.playerLevel);
        powerUps.handler.GetResource(PowerUps::Shuffle).SetValue(each.shuffles);
        if (each.leftOut)
            std::erase_if(powerUps.config.Edit().power_ups, [&](const auto& data) { return data.Is(*each.leftOut); });
        // With the count at 0, repetition can't be why the words are missing, which leaves the
        // pack as the cause.
        GetGame().guidance.noMovesShownCount.SetValue(0);
        DealWithSevenSlots("ABCDEFGAABBCCDDEEFFGG");
        // Tile 20 is the last G and stays on the board, so there is ice to thaw while the tank
        // fills up.
        if (each.iced)
            Board().GetTile(20)->SetFreezeValue(2);
        Take({0, 1, 2, 3, 4, 5, 6});
        WaitForState("NoMoves");
        driver->Wait(1600ms);
        for (const std::string& choice : choices)
            EXPECT_EQ(CanTap(choice), each.offered.contains(choice)) << choice;
        EXPECT_EQ(Shows("Nothing more can be played"), each.describes);
        driver->TapControl("restart");
        driver->Wait(500ms);
        WaitForInput();
    }
    // Each power-up that the record leaves out.
    EXPECT_EQ(driver->ErrorCount(), 2);
}

TEST_F(GuidanceTest, FromTheFourthShowingThePictureIsTheLargeOneAlsoAboveTheShufflesPack) {
    EnterPlainLevel("AAA", false);
    GetGame().framework.playerLevel.SetValue(GetGame().levelOffers.shufflesPack.Config->min_level - 1);
    GetGame().powerUps.handler.GetResource(PowerUps::Shuffle).SetValue(0);
    const NoMovesLayout& layout = GetGame().guidance.noMoves->Layout();
    for (const int showing : {3, 4}) {
        SCOPED_TRACE(showing);
        // The count holds the showings so far, so it is set to one less than the showing under
        // test.
        GetGame().guidance.noMovesShownCount.SetValue(showing - 1);
        GetStuck();
        ASSERT_TRUE(CanTap("buy_shuffles"));
        // The third showing has the small picture, and the fourth the large one.
        EXPECT_EQ(layout.iconView.sprite, showing < 4 ? layout.iconSmall : layout.iconLarge);

        // From the top down, each part stands clear of the next, and the panel holds them all.
        const Node* column[] = {&layout.iconView.GetNode(), &layout.offers.at(NoMovesOffer::Shuffle).button.GetNode(),
                                layout.buyShufflesView.Children().front().get(), &layout.restartButton.GetNode()};
        // World y grows upwards, so the lower edge of a part has to lie above the upper edge of
        // the part below it.
        for (size_t i = 1; i < std::size(column); ++i)
            EXPECT_GT(column[i - 1]->WorldBounds().min.y, column[i]->WorldBounds().max.y) << i;
        const Rect panel = layout.panel.body.WorldBounds();
        EXPECT_LT(panel.min.y, column[std::size(column) - 1]->WorldBounds().min.y);
        EXPECT_GT(panel.max.y, column[0]->WorldBounds().max.y);

        // Leaving the screen by a restart gives the next round a board on which it can get stuck
        // again.
        driver->TapControl("restart");
        driver->Wait(500ms);
        WaitForInput();
    }
}

TEST_F(GuidanceTest, WhenOnlyThawingLeavesAWayOnTheNoMovesScreenShufflesTheIceAway) {
    EnterPlainLevel("ABCABCABC", false);
    // Ice keeps its cell in a shuffle, so once every tile left is frozen only a thaw gives the player a tile.
    for (TileData* tile : Board().GetTiles({2, 3, 4, 5, 6, 7, 8})) {
        tile->SetEffectType(TileEffect::Frozen);
        tile->SetFreezeValue(2);
    }
    // Effects were set on the tiles directly, so which tiles can be taken has to be worked out
    // again.
    Board().CheckInteractableTiles();
    // In play, ice changes only with a match, which drops the layout that an earlier question worked out.
    GetGame().powerUps.handler.ResetShuffleData();
    // Tiles 0 and 1 are the only ones without ice. Taking them leaves the player stuck although
    // the tank has plenty of room.
    Take({0, 1});
    WaitForState("NoMoves");
    driver->Wait(1600ms);
    EXPECT_TRUE(Shows("Thaw and shuffle"));

    driver->TapControl("shuffle");
    WaitForInput();
    EXPECT_EQ(StateName(), "Game");
    EXPECT_TRUE(Board().FrozenTiles().empty());
    // Unlike the rescue from a full tank, no tile is taken back out here.
    EXPECT_THAT(ShownTank(), ElementsAre(0, 1));
    EXPECT_TRUE(GetGameplay().boardManager.CanTakeAnyTile());
}

} // namespace
} // namespace zolvane
