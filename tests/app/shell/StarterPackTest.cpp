/*
 * Drives the starter pack offer through a running game: when its popup comes, what buying or
 * cancelling does, and how its ad-free days meet a period already running. Each test calls
 * StartWith first, which feeds in the offer as remote config, resets its shown state and notes how
 * many popup events were already sent. Later steps move the clock, start levels or press controls,
 * then check the state name, the stocks and the events sent since.
 */
#include "ShellTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class StarterPackTest : public ShellTest {
protected:
    void StartWith(std::string_view cooldowns) {
        // The argument is pasted in as JSON text, so it must be a whole array such as "[24, 48]".
        // Doubled braces are fmt's escape for single ones.
        SetRemoteValues(fmt::format(R"({{"iap_starter_pack": {{"active": true, "type": 1, "code": "starter_pack",
            "locale": "starter_pack", "priceUSD": 1.99, "priceEUR": 1.99, "noAds": false, "daysNoAds": 7,
            "rewards": [{{"itemName": "hint", "amount": 10}}, {{"itemName": "no_such_thing", "amount": 1}}],
            "min_level": 1, "popup_cooldown": {}, "duration": 96}}}})",
                                    cooldowns));
        StartAt(kPlainLevel);
        // As for a player who has not seen the offer yet: the home screen has shown it on the way here.
        GetGame().starterPack.shownCount.SetValue(0);
        GetGame().starterPack.shownTime.SetValue(DateTime());
        sentBefore = Sent("starter_pack_popup").size();
        GetGame().starterPack.handler.Initialize();
    }

    /// Starts the level afresh, and says whether the popup came.
    bool PopupAtLevelStart() {
        // A level under way is restarted in place; from anywhere else it has to be entered.
        if (GetGameplay().boardManager.GetBoardData().GameStarted || StateName() == "Game")
            GetGameplay().gameplayManager.RestartGame("test");
        else
            EnterLevel();
        driver->Wait(1.5s);
        // Read before the popup is closed, since closing it changes the state.
        const bool shown = StateName() == "StarterPack";
        if (shown)
            Press("close");
        return shown;
    }

    int Hints() { return GetGame().powerUps.handler.GetResource(PowerUps::Hint).Value(); }
    NoAdsHandler& NoAds() { return GetGame().noAds.handler; }

    /// Since the start of the test.
    std::vector<std::string> SentPopupEvents(const char* parameter) {
        std::vector<std::string> sent = Sent("starter_pack_popup", parameter);
        // Drops the events counted in StartWith, so the lists compared hold only the test's own.
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(sentBefore));
        return sent;
    }

    std::size_t sentBefore = 0;
};

TEST_F(StarterPackTest, ThePopupKeepsItsCooldownsUntilTheOfferRunsOut) {
    StartWith("[24, 48]");
    EXPECT_TRUE(PopupAtLevelStart());
    EXPECT_FALSE(PopupAtLevelStart());
    driver->Skip(23h);
    EXPECT_FALSE(PopupAtLevelStart());

    // Asked for, it shows inside the cooldown and does not restart it.
    GetGame().starterPack.handler.TryShowPopup("home_button");
    EXPECT_EQ(StateName(), "StarterPack");
    driver->Wait(0.5s);
    Press("close");
    driver->Skip(1h);
    // 23h + 1h = 24h since the first showing. Had the home button's showing restarted the
    // cooldown, only 1h would have passed.
    EXPECT_TRUE(PopupAtLevelStart());
    driver->Skip(47h);
    EXPECT_FALSE(PopupAtLevelStart());
    driver->Skip(1h);
    // The second cooldown counts from the showing at 24h: 47h is too early, 48h is enough.
    EXPECT_TRUE(PopupAtLevelStart());
    EXPECT_THAT(SentPopupEvents("trigger_location"),
                ElementsAre("level_start", "home_button", "level_start", "level_start"));

    // 96 hours after the first showing the offer is gone for good, also from the home screen.
    driver->Skip(25h);
    GetGame().starterPack.handler.TryShowPopup("home_button");
    EXPECT_FALSE(PopupAtLevelStart());
    RestartAndWait();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_FALSE(CanTap("starter_pack"));
}

TEST_F(StarterPackTest, WithNoCooldownsThePopupShowsOnlyWhenAsked) {
    StartWith("[]");
    EXPECT_FALSE(PopupAtLevelStart());
    GetGame().interface.states.home.Activate();
    driver->Wait(1s);
    EXPECT_EQ(StateName(), "Home");
    Press("starter_pack");
    EXPECT_EQ(StateName(), "StarterPack");
}

TEST_F(StarterPackTest, APurchaseIsGrantedOnceAndACancelledOneNotAtAll) {
    StartWith("[0]");
    const int hints = Hints();
    EnterLevel();
    WaitForState("StarterPack");
    driver->Wait(0.5s);
    EXPECT_TRUE(Shows("10"));

    Press("next");
    // The state name stays the popup's while the store covers it, so the next close cancels the
    // purchase.
    EXPECT_EQ(StateName(), "StarterPack");
    Press("close");
    EXPECT_EQ(Hints(), hints);
    EXPECT_TRUE(CanTap("next")) << "the buy button takes taps again";

    // The first press is the popup's buy button, the second confirms in the store.
    Press("next");
    Press("next");
    WaitForState("Game");
    EXPECT_EQ(Hints(), hints + 10);
    EXPECT_TRUE(NoAds().HasTemporarilyNoAdsActive());
    // Rounding up absorbs the moments gone since the grant: 167h 59m becomes 168h, or 7 days.
    EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(GetGame().noAds.timer.GetRemainingTime()), std::chrono::days(7));
    EXPECT_FALSE(GetGame().starterPack.handler.IsAvailable());
    // The cancelled attempt logs a "buy" too.
    EXPECT_THAT(SentPopupEvents("action"), ElementsAre("show", "buy", "buy"));

    RestartAndWait();
    EXPECT_EQ(Hints(), hints + 10);
    EXPECT_FALSE(CanTap("starter_pack"));
}

TEST_F(StarterPackTest, ItsDaysWithoutAdsAreNotAddedToARunningPeriod) {
    StartWith("[0]");
    NoAds().AddDaysWithNoAds(2);
    EnterLevel();
    WaitForState("StarterPack");
    driver->Wait(0.5s);
    EXPECT_TRUE(Shows("Your ads are already off, so this pack adds no ad-free days."));
    Press("next");
    Press("next");
    WaitForState("Game");
    // Still 2 days, not 2 + 7 = 9.
    EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(GetGame().noAds.timer.GetRemainingTime()), std::chrono::days(2));
}

} // namespace
} // namespace zolvane
