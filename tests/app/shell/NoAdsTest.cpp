/*
 * Checks when ads are shown and when the offer to remove them comes up. The fixture writes its
 * remote values before StartAt, since they count only for the next start. The helpers set off an
 * ad or a level start, close what came and return whether it came, so a test can call them
 * repeatedly. Periods without ads are granted by invoking the purchase event or by buying from the
 * offer, and are run out by skipping time.
 */
#include "ShellTest.h"

namespace zolvane {
namespace {

using testing::IsEmpty;

class NoAdsTest : public ShellTest {
protected:
    NoAdsTest() {
        SetRemoteValues(R"({"ads_config": {}, "interstitial_placements": {"Progression": ["level_start"]},
            "no_ads_offers": {"enabled": true, "min_level": 0, "popup_min_level": 0, "pop_up_frequency": [3, 5]}})");
        StartAt(kPlainLevel);
    }

    NoAdsHandler& Handler() { return GetGame().noAds.handler; }
    bool IsAdOpen() { return GetGame().services.adNetwork.IsCoveringGame(); }

    // Six seconds are enough for a rewarded ad to count as watched, which RewardedShows relies on.
    // The assertions need a function returning void, and a failed one leaves only this helper, not
    // the calling test.
    void CloseAd() {
        ASSERT_TRUE(IsAdOpen());
        driver->Wait(6s);
        driver->Back();
        ASSERT_FALSE(IsAdOpen());
    }

    bool BannerShows() {
        driver->Wait(1.5s);
        return Shows("Test ad");
    }

    /// Asks for a level interstitial, and says whether one came.
    bool InterstitialShows() {
        GetGame().ads.handler.ShowLevelInterstitial(LevelInterstitialPlacement::level_start, GameType::Progression, {});
        const bool shown = IsAdOpen();
        if (shown)
            CloseAd();
        return shown;
    }

    bool RewardedShows() {
        bool rewarded = false;
        // The result is true only if the reward callback has run by the time this helper returns;
        // an ad that merely opened does not count.
        GetGame().ads.handler.ShowRewarded("hint", [&] { rewarded = true; }, {}, {});
        if (IsAdOpen())
            CloseAd();
        return rewarded;
    }

    /// With that many interstitials shown so far.
    bool OfferAtLevelStart(int interstitials) {
        GetGame().ads.totalInterstitialsShown.SetValue(interstitials);
        GetGameplay().gameplayManager.RestartGame("test");
        driver->Wait(1.5s);
        const bool shown = StateName() == "RemoveAds";
        // Closing the offer returns to the level, so the next call can restart it.
        if (shown)
            Press("close");
        return shown;
    }
};

TEST_F(NoAdsTest, TheOfferComesAfterEachStepOfInterstitials) {
    EnterLevel();
    std::string offers;
    // The steps are 3 and then 5, and the last one repeats: offers are due at 3, 8, 13 and 18. The
    // second 3 gives nothing, because that step has already been used, and 2, 7, 12 and 17 each
    // fall one short.
    for (const int interstitials : {2, 3, 3, 7, 8, 12, 13, 17, 18})
        offers += OfferAtLevelStart(interstitials) ? "O" : ".";
    EXPECT_EQ(offers, ".O..O.O.O");

    // With no steps configured there is no offer, however many interstitials were shown.
    GetGame().noAds.offersConfig.Edit().pop_up_frequency.clear();
    EXPECT_FALSE(OfferAtLevelStart(40));
}

TEST_F(NoAdsTest, AnotherPopupAtTheLevelStartPutsTheOfferOff) {
    EnterLevel();
    {
        // The subscription lasts as long as this owner, so the rival popup is gone after the
        // block. The same count of 3 then brings the offer, which shows that being put off did not
        // use up the step.
        const Owner offers;
        GetGame().guidance.tryShowSpecialAdOffers.Subscribe(offers, [this] { GetGame().ads.noAdState.Activate(); });
        EXPECT_FALSE(OfferAtLevelStart(3));
        EXPECT_EQ(StateName(), "NoAd");
        GetGame().interface.uiSystem.OnBack();
        driver->Wait(1s);
        EXPECT_EQ(StateName(), "Game");
    }
    EXPECT_TRUE(OfferAtLevelStart(3));
}

TEST_F(NoAdsTest, WithoutAdsOnlyTheRewardedOnesRemain) {
    EnterLevel();
    EXPECT_TRUE(BannerShows());
    EXPECT_TRUE(InterstitialShows());

    // As a purchase grants them.
    GetGame().framework.purchases.DaysWithNoAdsAwarded.Invoke(7);
    EXPECT_FALSE(BannerShows());
    EXPECT_FALSE(InterstitialShows());
    EXPECT_TRUE(RewardedShows());

    // The period ends while the player is in a level.
    driver->Skip(std::chrono::days(7));
    EXPECT_TRUE(BannerShows());
    EXPECT_TRUE(InterstitialShows());

    GetGame().framework.purchases.DaysWithNoAdsAwarded.Invoke(NoAdsHandler::kForeverDays);
    EXPECT_FALSE(BannerShows());
    EXPECT_FALSE(InterstitialShows());
    EXPECT_TRUE(RewardedShows());
    EXPECT_FALSE(Handler().HasTemporarilyNoAdsActive()) << "removing them for good leaves the timer alone";
}

TEST_F(NoAdsTest, TheEndOfAPeriodIsAnnouncedOnce) {
    GetGame().framework.purchases.DaysWithNoAdsAwarded.Invoke(1);
    // One hour more than the single day granted, so the period is over at the next start.
    driver->Skip(25h);
    RestartAndWait();
    driver->Wait(1s);
    EXPECT_EQ(StateName(), "RemoveAds");
    EXPECT_TRUE(Shows("Ads are back"));
    Press("close");

    RestartAndWait();
    driver->Wait(1s);
    EXPECT_EQ(StateName(), "Home");
}

TEST_F(NoAdsTest, APurchaseFromTheOfferIsConfirmedWithTheTimeLeft) {
    GetGame().noAds.removeAdsState.Activate();
    driver->Wait(0.6s);
    EXPECT_TRUE(Shows("Remove ads"));
    EXPECT_TRUE(Shows("1 week without ads"));
    Press("buy_no_ads_short");
    Press("next");
    EXPECT_EQ(StateName(), "AdsRemoved");
    // Some time has passed since the purchase, so slightly less than seven days remain; rounding
    // up to whole hours makes the comparison exact.
    EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(GetGame().noAds.timer.GetRemainingTime()), std::chrono::days(7));
    EXPECT_TRUE(CanTap("extend"));

    // Extending the period adds to it.
    Press("extend");
    Press("buy_no_ads_long");
    Press("next");
    EXPECT_EQ(StateName(), "AdsRemoved");
    // The long offer adds 30 days to the 7 already running, again rounded up to hide the time
    // spent in the popups.
    EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(GetGame().noAds.timer.GetRemainingTime()), std::chrono::days(37));
    Press("next");
    EXPECT_EQ(StateName(), "Home");
    EXPECT_THAT(GetGame().framework.purchaseData.pending.Value(), IsEmpty());
}

} // namespace
} // namespace zolvane
