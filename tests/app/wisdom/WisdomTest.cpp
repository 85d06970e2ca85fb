/*
 * Plays the wisdom event from first piece to cooldown and on to the next event, through the
 * running app and the handler behind it. The fixture starts the app at level 15 with two other
 * features off; tests then mix presses and waits on named states with direct handler calls that
 * shorten the way to the case at hand. A matched piece is credited by the win and not by the
 * match, so most checks on counts come after WinTheRest. Time moves either under the running app,
 * through Skip, or across a quit and a new start, through ComeBackAfter.
 */
#include "app/shell/ShellTest.h"
#include "gameplay/board/UIView_Board.h"

#include <gmock/gmock.h>

#include <set>

namespace zolvane {
namespace {

class WisdomTest : public ShellTest {
protected:
    static constexpr int kUnlockedLevel = 15;

    void SetUp() override {
        // A progress chest on the same win would blur what the event itself gave, and an adventure's popup would stand
        // over home.
        SetRemoteValues(R"({"progress_rewards": {"enabled": false}, "adventures": {"enabled": false}})");
        // The settings are in place before the start, so the app comes up with both features
        // already off.
        StartAt(kUnlockedLevel);
    }
    // Runs after the body of a test, so an error counted along the way fails it even if its own
    // checks passed.
    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), 0); }

    // Looked up through GetGame() on each call and not kept, so tests can go on using it after a
    // restart.
    WisdomChallengeHandler& Handler() { return GetGame().wisdom.handler; }
    WisdomChallengeData& Data() { return Handler().Data(); }
    WisdomChallengeConfig& Config() { return GetGame().wisdom.config.Edit(); }
    // Dereferences the result unchecked, so it needs a challenge that is being played.
    PlayedChallenge& Challenge() { return *Handler().GetPlayedChallengeData(); }
    int Hints() { return GetGame().powerUps.handler.GetResource(PowerUps::Hint).Value(); }

    // The erase works on a local list of pointers, so the board keeps its tiles.
    std::vector<int> WisdomTiles() {
        TileList tiles = Board().Tiles();
        std::erase_if(tiles, [](const TileData* tile) { return !tile->IsWisdomChallenge(); });
        return TileUtils::IdsOf(tiles);
    }

    // Returns once the state is Win; what the win brings up next, such as Rewards, is left for the
    // caller to await.
    void WinTheRest() {
        driver->Wait(2s);
        ClearBoard();
        WaitForState("Win");
    }

    // Both conditions must hold in the same check, since the state's name alone does not show that
    // its control takes a tap yet.
    void PressWhenReady(std::string_view state, std::string_view control) {
        Await(state, [&] { return StateName() == state && CanTap(control); });
        Press(control);
    }

    // The span counts from the current clock, so it adds to earlier jumps, and it passes while the
    // app is closed.
    void ComeBackAfter(std::chrono::hours span) {
        options.engine.now = Clock::Current().UtcNow() + span;
        driver->Quit();
        StartAndWait();
    }
};

// Piece 4 is won in play, the other ten of 0 to 10 come straight from the handler, and winning
// piece 11 completes the scroll of twelve.
TEST_F(WisdomTest, AnEventRunsFromItsFirstPieceToTheStartOfTheNext) {
    Press("wisdom");
    EXPECT_TRUE(Shows("Patience"));
    Press("next");
    PressWhenReady("WisdomStarted", "next");
    PressWhenReady("WisdomInfo", "next");
    EXPECT_EQ(WisdomTiles().size(), 3u);

    EnterLevelWithPiece(4);
    Take(WisdomTiles());
    WaitForState("WisdomFirstPiece");
    driver->Back();
    // Gives a late dismissal time to show, so an unchanged state means that Back was ignored.
    driver->Wait(1600ms);
    EXPECT_EQ(StateName(), "WisdomFirstPiece") << "it cannot be dismissed at once";
    Press("next");
    WaitForState("Game");
    EXPECT_EQ(Challenge().TotalFound(), 0) << "only the win credits it";
    WinTheRest();
    RestartAndWait();
    EXPECT_EQ(Handler().GetTile(4)->Count, 1);

    // Piece 4 is left out because the first win credited it; collecting it again would make a
    // duplicate.
    for (int piece = 0; piece < 11; ++piece)
        if (piece != 4)
            Handler().CollectTile(piece);
    // Baseline for the reward. The exact sum is checked again after the return, which would show a
    // second payout.
    const int hints = Hints();
    EnterLevelWithPiece(11);
    Take(WisdomTiles());
    WinTheRest();
    PressWhenReady("Rewards", "next");
    WaitForState("WisdomCollectionInfo");
    EXPECT_TRUE(Shows("Patience"));
    PressWhenReady("WisdomCollectionInfo", "close");
    PressWhenReady("WisdomCollection", "next");
    WaitForState("Win");
    EXPECT_EQ(Hints(), hints + 3);
    EXPECT_THAT(Sent("ancestors_ended", "status"), testing::ElementsAre("completed"));

    ComeBackAfter(23h);
    EXPECT_TRUE(Data().IsInCooldown());
    EXPECT_FALSE(CanTap("wisdom"));
    EXPECT_EQ(Hints(), hints + 3);
    // With the 23 hours before it, this fills the 24 hours of the cooldown.
    driver->Skip(1h);
    driver->Wait(2s);
    EXPECT_EQ(Data().EventId, "kindness");
    EXPECT_TRUE(CanTap("wisdom"));
    EnterLevel();
    WaitForState("WisdomStarted");
}

// With a threshold of zero the first duplicate already pays one hint. The duplicate counter then
// reads 0, while the piece's own Count keeps both copies.
TEST_F(WisdomTest, DuplicatesFillAChestEvenWithAThresholdOfZero) {
    Config().events.front().duplicates_for_reward = 0;
    Handler().CollectTile(2);
    const int hints = Hints();
    EnterLevelWithPiece(2);
    Take(WisdomTiles());
    Await("the note", [this] { return Shows("Duplicate piece"); });
    WinTheRest();
    PressWhenReady("Rewards", "next");
    WaitForState("Win");
    EXPECT_EQ(Hints(), hints + 1);
    EXPECT_EQ(Challenge().duplicates, 0);
    EXPECT_EQ(Handler().GetTile(2)->Count, 2);
}

TEST_F(WisdomTest, AScrollCompletedByAWinCutShortIsCompletedAtTheNextStartAndNeverCalledUnfinished) {
    for (int piece = 0; piece < 11; ++piece)
        Handler().CollectTile(piece);
    const int hints = Hints();
    EnterLevelWithPiece(11);
    Take(WisdomTiles());
    WinTheRest();
    // Rewards has not been pressed through yet, but the event already counts as ended. The restart
    // below therefore has to carry out the completion itself.
    driver->Wait(1s);
    ASSERT_TRUE(Data().IsEnded());

    StartAndWait();
    EXPECT_TRUE(Data().IsInCooldown());
    EXPECT_EQ(Hints(), hints + 3);
    // The button waits for the next event, as it does after a completion seen through.
    EXPECT_FALSE(CanTap("wisdom"));
    EnterLevel();
    driver->Wait(1s);
    EXPECT_EQ(StateName(), "Game");
}

TEST_F(WisdomTest, AnEventThatRunsOutLeavesAPlayableBoardAndSaysSoOnce) {
    EnterLevelWithPiece(7);
    // One tile makes no match, so the event runs out with nothing to credit, and its 121 hours
    // away are one more than the 120 an event lasts.
    Take({0});
    ComeBackAfter(121h);
    EXPECT_TRUE(Data().IsEnded());
    // Until the next game, the home screen's button tells how it ended.
    Press("wisdom");
    WaitForState("WisdomEnded");
    EXPECT_TRUE(Shows("Patience"));
    PressWhenReady("WisdomEnded", "close");
    WaitForState("Home");

    EnterLevel();
    EXPECT_THAT(WisdomTiles(), testing::IsEmpty());
    WaitForState("WisdomEnded");
    EXPECT_TRUE(Shows("Patience"));
    PressWhenReady("WisdomEnded", "next");
    // Opening the popup from the home button did not use up its automatic showing; the one over
    // the game did.
    EXPECT_FALSE(Handler().TryShowEndedPopup());
    WinTheRest();
    EXPECT_EQ(Handler().TotalTilesCollected(), 0);
}

TEST_F(WisdomTest, APieceMatchedBeforeTheEndIsCreditedWhenItsLevelIsResumedAndWonAfterItAlsoPastADailyGame) {
    Handler().CollectTile(2);
    EnterLevelWithPiece(7);
    Take(WisdomTiles());
    ComeBackAfter(121h);
    ASSERT_TRUE(Data().IsEnded());

    Press("daily");
    Press("next");
    PressWhenReady("WisdomEnded", "next");
    ASSERT_EQ(Board().GameType, GameType::Daily);
    EXPECT_TRUE(Data().IsEnded()) << "the next event waits for the progression board";
    GetGameplay().gameplayManager.LeaveGameplay();

    EnterLevel();
    EXPECT_EQ(WisdomTiles().size(), 3u) << "the tiles in the stock keep their piece";
    EXPECT_TRUE(Data().IsEnded()) << "the next event waits for this board";
    WinTheRest();
    const WisdomPiece* piece = Handler().GetTile(7);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Count, 1);

    RestartAndWait();
    EnterLevel();
    EXPECT_TRUE(Data().IsInCooldown());
    // Piece 2 came from the handler and piece 7 from the resumed win.
    EXPECT_EQ(Handler().GetPreviousChallengeData()->TotalFound(), 2);
}

// The event is left while its tiles are still on the board, so their match has no event to go to,
// yet the win must still lead on to "next".
TEST_F(WisdomTest, APieceOfAnEventThatHasMovedOnCreditsNothingAndHoldsNothingUp) {
    EnterLevelWithPiece(7);
    Handler().LeaveEvent("patience");
    Handler().GetPreviousChallengeData()->EndPopupShown = true;
    Take(WisdomTiles());
    WinTheRest();
    Await("the way on", [this] { return CanTap("next"); });
    EXPECT_EQ(Handler().TotalTilesCollected(), 0);
}

TEST_F(WisdomTest, EventsThatLeaveTheSettingsAreSkippedUntilNoneIsLeft) {
    const auto drop = [this](const char* id) {
        std::erase_if(Config().events, [id](const auto& event) { return event.id == id; });
    };
    const auto notice = Handler().WisdomChallengeStartedNotification();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->title, testing::HasSubstr("Kindness"));
    // 120 hours of the running event and 24 of cooldown make 518400 seconds, with 30 to spare for
    // time already passed.
    EXPECT_NEAR(notice->delay, (120 + 24) * 3600, 30);

    drop("patience");
    Handler().CheckState();
    EXPECT_EQ(Data().EventId, "kindness");

    Handler().LeaveEvent("kindness");
    drop("courage");
    driver->Skip(25h);
    driver->Wait(2s);
    EXPECT_EQ(Data().EventId, "harmony");
    EXPECT_TRUE(Handler().CanBePlayed());

    // This entry has nothing but an id, so there is no piece to draw and no start to announce.
    Config().events = {{.id = "one_without_pictures"}};
    Handler().CheckState();
    EXPECT_TRUE(Data().IsLocked());
    EXPECT_FALSE(Handler().GetNextTile());
    EXPECT_FALSE(Handler().WisdomChallengeStartedNotification());
}

TEST_F(WisdomTest, TheDealHasItsRarePiecesAndTheDrawFollowsTheWeights) {
    // The least numbers expected are 3, 11, 12 and 12: a request for 40 is capped by the twelve
    // pieces of a scroll. More rare pieces than asked for are accepted.
    for (const int rare : {3, 11, 12, 40}) {
        WisdomChallengeData data;
        const auto& pieces = data.StartChallenge({.id = "any", .rare_tiles_count = rare}).tiles;
        EXPECT_GE(std::ranges::count_if(pieces, &WisdomPiece::IsRare), std::min(rare, 12));
    }

    // Leaves weight on the first and last pieces alone, so a draw that ignored weights or missed
    // either end would show in the set.
    for (WisdomPiece& piece : Challenge().tiles)
        piece.Weight = piece.Id == 0 || piece.Id == 11 ? 1 : 0;
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(Handler().GetNextTile()->Value);
    EXPECT_THAT(drawn, testing::ElementsAre(0, 11));
}

} // namespace
} // namespace zolvane
