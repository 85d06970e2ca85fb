/*
 * Checks when the ads system shows an ad, when it refuses, and that the caller is called back in
 * both cases. A fake network decides what is loaded and how an ad ends, and closes each ad within
 * the call that shows it, so the tests need no waiting for the ad itself. User status, session
 * count and time spent are served over the bus from plain fields of the fixture. They are read
 * when a command arrives, so a test can change them between two attempts.
 */
#include "framework/ads/AdsSystem.h"

#include "framework/engagement/Summitry.h"
#include "support/FrameworkTest.h"

namespace zolvane {

namespace {

// Ends an ad before ShowFullScreen returns, and passes on whether it was watched to the end.
struct FakeNetwork : AdNetwork {
    bool IsLoaded(AdFormat format) const override { return loaded.contains(format); }
    bool IsBestInterstitialHighCpm() const override { return highCpm; }
    void ShowFullScreen(AdFormat, OnClosed onClosed) override { onClosed(completes); }
    void SetBannerVisible(bool visible) override { banner = visible; }
    float BannerHeightShare() const override { return 0.1f; }

    std::set<AdFormat> loaded{AdFormat::Banner, AdFormat::Interstitial};
    bool highCpm = false;
    bool completes = true;
    bool banner = false;
};

// A condition that a test turns by hand. The configuration holds its address, so a change counts
// at the next attempt.
struct Switch : Condition {
    bool IsValid() const override { return on; }
    bool on = false;
};

struct AdsSystemTest : FrameworkTest {
    AdsSystemTest() {
        Subsystem services;
        services.Serve(SummitryCommands::GetUserStatus, [this] { return status; });
        services.Serve(AnalyticsCommands::GetSessionCount, [this] { return sessions; });
        services.Serve(AnalyticsCommands::GetTimeSpent, [this] { return timeSpent; });
        bus.AddSystem(std::move(services));
    }

    void Start() { ads.ForceMarkInitialized(SystemInitializationStatus::Ok); }

    /// The check that refused, or "shown". Either way the caller must get to go on.
    std::string Attempt(const std::string& placement = "level_end") {
        // Counts the calls, since a caller told twice would be as wrong as one never told.
        int closed = 0;
        const std::string refusal = ads.Interstitial.AttemptShow(placement, [&] { ++closed; });
        EXPECT_EQ(closed, 1);
        constexpr std::string_view kPrefix = "conditions_violated_";
        // Refusals by a condition carry the prefix, while others such as not_loaded come without
        // it and pass unchanged.
        return refusal.empty() ? "shown" : refusal.substr(refusal.starts_with(kPrefix) ? kPrefix.size() : 0);
    }

    SummitryUserStatus status = SummitryUserStatus::Unknown;
    int sessions = 0;
    Elapsed timeSpent{};
    // The limits differ from one another, so that a test can tell which of them refused.
    ReactiveVariable<AdSystemConfig> config{"ads",
                                            {.banner_start = 3,
                                             .interstitial_start = 5,
                                             .interstitial_session_start = 2,
                                             .interstitial_time_start = 60,
                                             .min_time_between_ads = 2,
                                             .ad_break_postad_exclusion_time = 4,
                                             .ad_high_cpm_force_impressions = 1,
                                             .ad_high_cpm_start = 2}};
    IntVariable level{"level"};
    IntVariable forced{"forced"};
    BoolVariable boughtNoAds{"noAds"};
    FakeNetwork network;
    AdsSystem ads{{config, level, boughtNoAds}, network, forced};
};

// Raises every obstacle at once and then clears them one at a time. Each refusal names the first
// obstacle still standing, which proves the order of the checks.
TEST_F(AdsSystemTest, InterstitialChecksGiveWayOneByOneInTheirOrder) {
    Switch noAds;
    Switch tutorialDone;
    noAds.on = true;
    ads.Config.noAdsConditions.push_back(&noAds);
    ads.Config.additionalInterstitialConditions.push_back({"tutorial", &tutorialDone});
    status = SummitryUserStatus::Banned;
    network.loaded.clear();

    // Each entry holds the outcome expected now and the change that leads to the next outcome. The
    // ad_break attempt is shown although level_end has just been refused as too recent, so that
    // placement is exempt from the wait. Afterwards 2.1 seconds pass the general limit of 2, and 2
    // more make 4.1, past the limit of 4 that follows an ad break.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"NOT_INITIALIZED_ADS_SYSTEM", [&] { Start(); }},
        {"SUMMITRY_BANNED", [&] { status = SummitryUserStatus::Summitry; }},
        {"NO_ADS_PURCHASED", [&] { noAds.on = false; }},
        {"INTERSTITIAL_START", [&] { level.SetValue(5); }},
        {"ADDITIONAL_INTERSTITIAL_CONDITION_TUTORIAL", [&] { tutorialDone.on = true; }},
        {"NOT_ENOUGH_USER_SESSIONS", [&] { sessions = 2; }},
        {"NOT_ENOUGH_TIME_SPENT", [&] { timeSpent = 60s; }},
        {"not_loaded", [&] { network.loaded.insert(AdFormat::Interstitial); }},
        {"shown", [] {}},
        {"RECENTLY_WATCHED", [&] { EXPECT_EQ(Attempt("ad_break"), "shown"); }},
        {"RECENTLY_WATCHED", [&] { RunFor(2.1s); }},
        {"RECENTLY_WATCHED_AD_BREAK", [&] { RunFor(2s); }},
        {"shown", [] {}},
    };
    for (const auto& [outcome, giveWay] : steps) {
        ASSERT_EQ(Attempt(), outcome);
        giveWay();
    }
    // All outcomes but the two shown ones report a refusal. The ad_break attempt inside a step is
    // shown and adds none.
    EXPECT_EQ(Sent("ad_refused").size(), steps.size() - 2);
}

TEST_F(AdsSystemTest, OnlySoManyHighCpmAdsAreForced) {
    Start();
    network.highCpm = true;
    EXPECT_EQ(Attempt(), "INTERSTITIAL_START");
    // Level 2 meets the high CPM start but not the usual start of 5, and sessions and time spent
    // are still 0, so a forced ad skips those checks too.
    level.SetValue(2);
    EXPECT_EQ(Attempt(), "shown");
    // One forced impression is allowed and now spent, so the usual level check refuses again.
    EXPECT_EQ(Attempt(), "INTERSTITIAL_START");
}

TEST_F(AdsSystemTest, BuyingNoAdsEndsBannersButNotRewardedAds) {
    Start();
    level.SetValue(3);
    // The network's share of 0.1 of a screen 1000 high gives 100.
    EXPECT_FLOAT_EQ(ads.Banner.GetBannerHeight(1000), 100);
    boughtNoAds.SetValue(true);
    ads.Banner.Show();
    EXPECT_FALSE(network.banner);
    EXPECT_EQ(ads.Banner.GetBannerHeight(1000), 0);

    std::string ran;
    const auto attempt = [&] {
        ads.Rewarded.AttemptShow(
            "hint", [&] { ran += "reward "; }, [&] { ran += "early "; }, [&] { ran += "none"; });
    };
    // Only the banner and interstitial formats are loaded, yet the reward is given, so an ad of
    // another format can serve for it. With nothing loaded, the last callback runs instead.
    attempt();
    network.completes = false;
    attempt();
    network.loaded.clear();
    attempt();
    EXPECT_EQ(ran, "reward early none");
}

} // namespace

} // namespace zolvane
