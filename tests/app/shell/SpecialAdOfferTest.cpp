/*
 * Takes the special ad offer from level start to reward, and checks the debug popup that rewrites
 * the ad history it depends on. The fixture configures two offers, and OpenOffer arranges the
 * history so that the second is chosen. Tests then accept or reject by tap, or by calling the
 * popup directly when taps cannot reach it, and compare stock and reported events with what they
 * were before.
 */
#include "ShellTest.h"
#include "shell/adoffers/UIBehaviour_SpecialAdOffer.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class SpecialAdOfferTest : public ShellTest {
protected:
    SpecialAdOfferTest() {
        SetRemoteValues(R"({"ads_config": {}, "special_ad_offers": {"unlock_level": 1, "frequency": 1, "offers": [
            {"id": "busy", "ads_watched": 2, "ads_watched_days": 2, "rewards": {"itemEntries": [{"item": "undo",
             "amount": 9}]}},
            {"id": "bundle", "ads_watched": 5, "ads_watched_days": 3, "rewards": {"itemEntries": [
             {"item": "hint", "amount": 2}, {"item": "no_such_thing", "amount": 1}, {"item": "shuffle", "amount": 3}]}}
        ]}})");
        StartAt(kPlainLevel);
    }

    /// Two ads yesterday are too many for the first offer, and not for the second.
    void OpenOffer() {
        // Day keys count seconds, so subtracting 86400 gives yesterday.
        GetGame().ads.totalRewardedShownByDay.Edit()[AdsDisplayHandler::TodayKey() - 86400] = 2;
        // No level has this number, so the entered one cannot count as having had its offer
        // already.
        GetGame().levelOffers.lastSpecialAdOfferLevel.SetValue(-1);
        EnterLevel();
        WaitForState("SpecialAdOffer");
        driver->Wait(0.5s);
        // The position is kept because later taps aim at it when the button is no longer among the
        // reachable controls.
        accept = Find("next");
    }

    Vec2 Find(std::string_view control) {
        for (const ReachableControl& each : driver->Controls())
            if (each.name == control)
                return each.position;
        throw std::runtime_error(fmt::format("no control {}", control));
    }

    /// Answers as a button would, even where no tap reaches it now.
    UIBehaviour_SpecialAdOffer& Popup() {
        std::vector<UIBehaviour_SpecialAdOffer*> found;
        GetEngine().scenes.Current().CanvasRoot().FindAllBelow(found);
        return *found.at(0);
    }

    int Stock(PowerUps powerUp) { return GetGame().powerUps.handler.GetResource(powerUp).Value(); }
    bool IsAdOpen() { return GetGame().services.adNetwork.IsCoveringGame(); }

    // How long the ad runs decides the outcome: the tests close it after one second for no reward
    // and after six for a full one.
    void WatchAd(Elapsed watched) {
        ASSERT_TRUE(IsAdOpen());
        driver->Wait(watched);
        driver->Back();
        ASSERT_FALSE(IsAdOpen());
    }

    Vec2 accept;
};

TEST_F(SpecialAdOfferTest, AnOfferIsGrantedOnceHoweverOftenItIsAccepted) {
    const int hints = Stock(PowerUps::Hint);
    const int shuffles = Stock(PowerUps::Shuffle);
    // Counted before the offer opens, because its unknown item logs an error then. The two known
    // items must still be offered.
    const int errors = driver->ErrorCount();
    OpenOffer();
    EXPECT_GT(driver->ErrorCount(), errors) << "the unknown item is logged";
    EXPECT_TRUE(Shows("2"));
    EXPECT_TRUE(Shows("3"));

    // An ad given up on early leaves the offer open for another try.
    driver->Tap(accept);
    WatchAd(1s);
    EXPECT_EQ(StateName(), "SpecialAdOffer");

    driver->Tap(accept);
    // With the ad already open, a second acceptance and a rejection must both be ignored, or the
    // reward could be doubled or lost.
    Popup().AcceptedButtonClicked();
    Popup().RejectedButtonClicked();
    WatchAd(6s);
    // While the rewards fly out, when no tap reaches the popup.
    driver->Wait(0.3s);
    EXPECT_THAT(driver->Controls(), testing::IsEmpty());
    Popup().AcceptedButtonClicked();
    Popup().RejectedButtonClicked();
    EXPECT_FALSE(IsAdOpen());
    WaitForState("Game");
    EXPECT_EQ(Stock(PowerUps::Hint), hints + 2);
    EXPECT_EQ(Stock(PowerUps::Shuffle), shuffles + 3);
    EXPECT_THAT(Sent("special_offer", "status"), ElementsAre("watched"));
    // Two ads are expected, the one given up on and the one watched to the end; the extra calls
    // must not have opened a third.
    EXPECT_THAT(Sent("ad_shown", "placement"), ElementsAre("special_ad_offer_bundle", "special_ad_offer_bundle"));

    // One offer a level, however often the level starts.
    GetGameplay().gameplayManager.RestartGame("test");
    driver->Wait(2s);
    EXPECT_EQ(StateName(), "Game");
}

TEST_F(SpecialAdOfferTest, ARejectedOfferGrantsNothing) {
    const int hints = Stock(PowerUps::Hint);
    OpenOffer();
    Press("reject");
    WaitForState("Game");
    // A tap where the accept button used to be must do nothing once the offer is rejected.
    driver->Tap(accept);
    EXPECT_FALSE(IsAdOpen());
    EXPECT_EQ(Stock(PowerUps::Hint), hints);
    EXPECT_THAT(Sent("special_offer", "status"), ElementsAre("rejected"));
}

TEST_F(SpecialAdOfferTest, TheDebugButtonRewritesTheAdHistory) {
    auto& history = GetGame().ads.totalRewardedShownByDay;
    // One entry for yesterday is there to begin with, so the checks below can tell an untouched
    // history from a rewritten one.
    history.Edit()[AdsDisplayHandler::TodayKey() - 86400] = 2;
    GetGame().levelOffers.adHistoryDebugState.Activate();
    driver->Wait(0.5s);
    const auto fill = [this](std::string_view watched, std::string_view days) {
        driver->TapControl("watched_ads");
        driver->Type(watched);
        driver->TapControl("watched_days");
        driver->Type(days);
        driver->TapControl("next");
    };

    fill("4", "many");
    EXPECT_EQ(history.Value().size(), 1U) << "nothing changes unless both are numbers";
    fill("4", "1");
    // Yesterday's entry is gone: the new history replaces the old one and is not merged into it.
    EXPECT_THAT(history.Value(), ElementsAre(testing::Pair(AdsDisplayHandler::TodayKey(), 4)));
    // Zero days leave no day to hold the ads, so the history ends up empty.
    fill("4", "0");
    EXPECT_THAT(history.Value(), testing::IsEmpty());
    Press("close");
    EXPECT_NE(StateName(), "DebugAdHistory");
}

} // namespace
} // namespace zolvane
