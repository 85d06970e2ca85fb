#include "app/shell/ShellTest.h"
#include "framework/items/Resource.h"

namespace zolvane {
namespace {

/// The flows that pay for something or grant it, each killed at moments of its window. After the next start the
/// player has either what the flow was paid with or all that it bought, and never both.
class RewardKillTest : public ShellTest {
protected:
    static constexpr int kLevel = 15;

    void SetUp() override {
        // The first of the two offers asks for fewer ads a day than are watched here. An adventure's popup would
        // stand over home, and the grove would open over it once it had tiles enough for an upgrade.
        SetRemoteValues(R"({"progress_rewards": {"enabled": false}, "adventures": {"enabled": false},
            "harmony_grove": {"enabled": true, "unlock_level": 8, "tiles_required_for_upgrade": [100000],
                "expansions": [{"id": "lantern_gate", "tiles_required": 100000}]},
            "extra_tiles": {"enabled": true, "level_unlock": 0, "extra_tiles_multiplier": 3},
            "special_ad_offers": {"unlock_level": 1, "frequency": 1, "offers": [
                {"id": "busy", "ads_watched": 2, "ads_watched_days": 2, "rewards": {"itemEntries": [
                 {"item": "undo", "amount": 9}]}},
                {"id": "bundle", "ads_watched": 5, "ads_watched_days": 3, "rewards": {"itemEntries": [
                 {"item": "shuffle", "amount": 4}]}}]}})");
    }
    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), 0); }

    static int Stock(const char* item) { return ItemEntry{item}.GetResource()->Value(); }
    int GroveTiles() { return GetGame().grove.handler.TilesCount(); }
    WisdomChallengeHandler& Wisdom() { return GetGame().wisdom.handler; }
    PlayedChallenge& Challenge() { return *Wisdom().GetPlayedChallengeData(); }

    void TapWhenOffered(std::string_view control) {
        Await(control, [&] { return CanTap(control); });
        driver->TapControl(control);
    }

    /// Wins a level without a wisdom piece, whose chest would come first.
    void EnterAndWin() {
        GetGame().wisdom.config.Edit().enabled = false;
        EnterLevel();
        GetGameplay().gameplayManager.Debug_WinGame();
        WaitForState("Win");
    }

    /// Wins a level whose piece is the one given.
    void WinWithPiece(int piece) {
        EnterLevelWithPiece(piece);
        Take({0, 1, 2});
        driver->Wait(2s);
        ClearBoard();
        WaitForState("Win");
    }
};

/// A kill that far into the window.
struct Moment {
    Elapsed after;
    /// The ad has been watched to its end, or the piece credited.
    bool isPaid;
};

// The test ad counts down for five seconds, and is then the player's, whether or not Continue is tapped.
const std::vector<Moment> kDuringAnAd{{kFrameTime, false}, {2500ms, false}, {5200ms, true}, {8s, true}};

struct Flow {
    const char* name;
    /// Runs the flow up to the start of its window.
    std::function<void()> open;
    /// What the player holds of what the flow grants.
    std::function<int()> count;
    /// How much more the player must hold after a restart, with the payment made or not.
    std::function<int(bool isPaid)> gain;
    std::vector<Moment> moments;
    /// What else the restart must find.
    std::function<void()> check = [] {};
};

TEST_F(RewardKillTest, NothingEarnedOrPaidForIsLostToAKill) {
    int collected = 0;
    const std::vector<Flow> flows{
        // The duplicate that fills the count earns the chest, which opens some seconds into the presentation.
        {"the wisdom duplicates chest",
         [this] {
             Challenge().tiles[2].IsCollected = true;
             Challenge().duplicates = 0;
             GetGame().wisdom.config.Edit().events.front().duplicates_for_reward = 1;
             WinWithPiece(2);
         },
         [] { return Stock("hint"); },
         [](bool) { return 1; },
         {{kFrameTime, true}, {2s, true}, {3900ms, true}},
         [this] { EXPECT_EQ(Challenge().duplicates, 0); }},
        {"a chest doubled by an ad",
         [this] {
             GetGame().rewards.progressRewardsConfig.SetValue({true, 1, {}, {{1, {{{"hint", 3}}}, 2}}});
             EnterAndWin();
             TapWhenOffered("double");
         },
         [] { return Stock("hint"); }, [](bool isPaid) { return isPaid ? 6 : 3; }, kDuringAnAd},
        {"a hint bought by an ad",
         [this] {
             for (PowerUpsData::PowerUpData& data : GetGame().powerUps.config.Edit().power_ups)
                 data.value_by_ad = 1;
             EnterLevel();
             ItemEntry{"hint"}.GetResource()->SetValue(0);
             TapWhenOffered("hint");
         },
         [] { return Stock("hint"); }, [](bool isPaid) { return isPaid ? 1 : 0; }, kDuringAnAd},
        {"a special ad offer",
         [this] {
             GetGame().ads.totalRewardedShownByDay.Edit()[AdsDisplayHandler::TodayKey() - 86400] = 2;
             GetGame().levelOffers.lastSpecialAdOfferLevel.SetValue(-1);
             EnterLevel();
             WaitForState("SpecialAdOffer");
             TapWhenOffered("next");
         },
         [] { return Stock("shuffle"); }, [](bool isPaid) { return isPaid ? 4 : 0; }, kDuringAnAd},
        {"the grove's tiles multiplied by an ad",
         [&] {
             EnterAndWin();
             collected = Board().TilesCollected();
             TapWhenOffered("double");
         },
         [this] { return GroveTiles(); }, [&](bool isPaid) { return isPaid ? 2 * collected : 0; }, kDuringAnAd},
    };
    for (const Flow& flow : flows) {
        for (const Moment& moment : flow.moments) {
            SCOPED_TRACE(testing::Message() << flow.name << ", killed after " << moment.after.count() << " s");
            StartAt(kLevel);
            flow.open();
            const int before = flow.count();
            driver->Wait(moment.after);

            StartAndWait();
            driver->Wait(1s);
            EXPECT_EQ(flow.count(), before + flow.gain(moment.isPaid));
            flow.check();
        }
    }
}

} // namespace
} // namespace zolvane
