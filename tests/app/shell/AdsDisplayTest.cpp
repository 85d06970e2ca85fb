/*
 * Checks when the app shows banners, interstitials and rewarded ads, and what it tells the caller
 * afterwards. The tests ask the ads handler directly or move between screens, then look at the
 * covering ad, the callbacks that ran, the stored totals and the events sent. Interstitials and
 * rewarded ads are closed with the back button after a chosen time, which for a rewarded ad
 * decides between a reward and an early close.
 */
#include "ShellTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AdsDisplayTest : public ShellTest {
protected:
    AdsDisplayTest() {
        SetRemoteValues(R"({"ads_config": {}, "interstitial_placements":
            {"Progression": ["level_quit", "level_restore"], "Daily": ["level_start"]}})");
        StartAt(kPlainLevel);
    }

    AdsDisplayHandler& Handler() { return GetGame().ads.handler; }
    UIStates& States() { return GetGame().interface.states; }
    bool IsAdOpen() { return GetGame().services.adNetwork.IsCoveringGame(); }

    bool ShowsBannerSoon() {
        // The banner comes and goes with a delay, so its absence means something only after this
        // wait.
        driver->Wait(0.5s);
        return Shows("Test ad");
    }

    void AskForRewarded() {
        Handler().ShowRewarded(
            "hint", [this] { outcomes += "R"; }, [this] { outcomes += "C"; }, [this] { outcomes += "N"; });
    }

    void CloseAdAfter(Elapsed watched) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(IsAdOpen());
        driver->Wait(watched);
        driver->Back();
        ASSERT_FALSE(IsAdOpen());
    }

    /// R for rewarded, C for closed early, N for not loaded.
    std::string outcomes;
};

TEST_F(AdsDisplayTest, TheBannerBelongsToTheGameScreenAndItsPopups) {
    EXPECT_FALSE(ShowsBannerSoon());
    EnterLevel();
    EXPECT_TRUE(ShowsBannerSoon());
    States().settings.Activate();
    EXPECT_TRUE(ShowsBannerSoon());

    // Each return to the game screen schedules a show, and leaving must cancel them all.
    GetGame().interface.uiSystem.OnBack();
    States().settings.Activate();
    GetGame().interface.uiSystem.OnBack();
    States().home.Activate();
    EXPECT_FALSE(ShowsBannerSoon());
}

TEST_F(AdsDisplayTest, OnlyListedInterstitialsShowAndNoneBeforeTheFirstLevel) {
    using enum LevelInterstitialPlacement;
    // Counts callbacks, not ads: a request that opens no ad must still call back, or its caller
    // would wait forever. For one that does, the count stays at 3 while the ad is open and reaches
    // 4 when it closes.
    int closed = 0;
    Handler().ShowLevelInterstitial(level_quit, GameType::Progression, [&] { ++closed; });
    EnterLevel();
    Handler().ShowLevelInterstitial(level_restore, GameType::Progression, [&] { ++closed; });
    Handler().ShowLevelInterstitial(level_start, GameType::Unknown, [&] { ++closed; });
    EXPECT_EQ(closed, 3);

    Handler().ShowLevelInterstitial(level_restore, GameType::Daily, [&] { ++closed; });
    EXPECT_EQ(closed, 3);
    CloseAdAfter(3.2s);
    EXPECT_EQ(closed, 4);
    // Leaving the level asks for an interstitial by itself, so this second ad adds to the total
    // and not to closed.
    GetGameplay().gameplayManager.LeaveGameplay();
    CloseAdAfter(3.2s);
    EXPECT_EQ(GetGame().ads.totalInterstitialsShown.Value(), 2);
    EXPECT_THAT(Sent("ad_shown", "placement"), ElementsAre("level_restore_daily", "level_quit_progression"));
}

TEST_F(AdsDisplayTest, OnlyRewardedAdsWatchedToTheEndAreCountedByDay) {
    // Taken before the clock moves, so that it names the day of the first three ads.
    const std::int64_t today = AdsDisplayHandler::TodayKey();
    // One second is too short and gives C, six seconds give R; with the ad of the next day that
    // makes CRRR, two rewards today and one 86400 seconds later.
    for (const Elapsed watched : {1s, 6s, 6s}) {
        AskForRewarded();
        CloseAdAfter(watched);
    }
    driver->Skip(24h);
    AskForRewarded();
    CloseAdAfter(6s);
    EXPECT_EQ(outcomes, "CRRR");

    // Reading the counts after a restart shows that they were stored.
    RestartAndWait();
    EXPECT_THAT(GetGame().ads.totalRewardedShownByDay.Value(), ElementsAre(Pair(today, 2), Pair(today + 86400, 1)));
}

TEST_F(AdsDisplayTest, AMissingAdIsExplainedOverThePopupThatOfferedIt) {
    States().settings.Activate();
    GetGame().services.adNetwork.SetOnline(false);
    AskForRewarded();
    EXPECT_EQ(StateName(), "NoAd");
    driver->Wait(0.4s);
    Press("next");
    EXPECT_EQ(StateName(), "Settings");

    // The network is still offline here, so the R can only come from the switch and not from an
    // ad.
    GetGame().framework.adsConfig.Edit().ads_disabled = true;
    AskForRewarded();
    EXPECT_EQ(outcomes, "NR") << "with ads switched off the reward is free";

    // Ads remain switched off, yet the caller gets N: without internet even the free reward is
    // withheld.
    GetGame().framework.reachability.SetFakeNoInternet(true);
    Await("going offline", [this] { return !GetGame().framework.reachability.HasInternet(); });
    AskForRewarded();
    EXPECT_EQ(StateName(), "NoConnection");
    EXPECT_EQ(outcomes, "NRN");
    // The free reward was no ad, so it is not counted either.
    EXPECT_THAT(GetGame().ads.totalRewardedShownByDay.Value(), testing::IsEmpty());
}

} // namespace
} // namespace zolvane
