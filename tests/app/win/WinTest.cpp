/*
 * Plays a running game up to its win screen, or hands rewards straight to the handler, and
 * compares the player's stock with what it was before. Controls are tapped by name once they are
 * reachable. The tests that win a level then start the game over, to see that a grant is neither
 * lost nor paid twice. The last two tests ask the chest schedule and the quotes directly, with no
 * level played.
 */
#include "app/LevelTest.h"
#include "framework/items/Resource.h"
#include "framework/localization/Localize.h"

namespace zolvane {
namespace {

ItemEntryArray Reward(const char* item, int amount) {
    return {{{item, amount}}};
}

class WinScreenTest : public LevelTest {
protected:
    Rewards& GetRewards() { return driver->GetGame().rewards; }
    RewardsHandler& Handler() { return GetRewards().handler; }
    int Stock(const char* item) { return ItemEntry{item}.GetResource()->Value(); }

    void TapWhenOffered(std::string_view name) {
        Await(name, [&] { return std::ranges::count(driver->Controls(), name, &ReachableControl::name) > 0; });
        driver->TapControl(name);
    }

    /// Wins a level that earns a chest of three hints.
    void WinChestLevel() {
        StartAt(kPlainLevel);
        // With an unlock level of 1 and a repeating segment of 2, the chest falls on levels 2, 4,
        // 6 and so on. The last number is the ad's multiplier: three hints become six.
        GetRewards().progressRewardsConfig.SetValue({true, 1, {}, {{2, Reward("hint", 3), 2}}});
        EnterLevel();
        hints = Stock("hint");
        GetGameplay().gameplayManager.Debug_WinGame();
        WaitForState("Win");
    }

    void KillAndStart() {
        // The game gets a tenth of a second to store a grant before it is started over without
        // being quit.
        driver->Wait(100ms);
        Start();
        WaitForMainScene();
    }

    int hints = 0;
};

TEST_F(WinScreenTest, TheChestComesBeforeTheWayOnAndIsGrantedOnceHoweverOftenItIsTapped) {
    WinChestLevel();
    TapWhenOffered("skip");
    TapWhenOffered("next");
    ASSERT_EQ(StateName(), "Rewards");
    // The tap on "next" leaves the state at Rewards, so Back meets the same presentation again. A
    // second grant would show below as hints + 6.
    driver->Back();
    WaitForState("Win");
    TapWhenOffered("next");
    WaitForState("Game");
    EXPECT_EQ(Board().Level, kPlainLevel + 1);
    EXPECT_EQ(Stock("hint"), hints + 3);
    EXPECT_EQ(driver->ErrorCount(), 0);

    KillAndStart();
    EXPECT_EQ(Stock("hint"), hints + 3);
}

TEST_F(WinScreenTest, AWatchedAdMultipliesTheChestInPlaceOfThePlainGrant) {
    WinChestLevel();
    TapWhenOffered("double");
    // The test ad counts down for five seconds, so six see it to its end.
    driver->Wait(6s);
    TapWhenOffered("close");
    WaitForState("Win");
    EXPECT_EQ(Stock("hint"), hints + 6);

    KillAndStart();
    EXPECT_EQ(Stock("hint"), hints + 6);
}

TEST_F(WinScreenTest, RewardsThatDisplaceEachOtherAllSurviveAKill) {
    WinChestLevel();
    const int undos = Stock("undo");
    // Two gifts alike are two gifts. The second waits for the screen.
    Handler().ShowRewards(RewardViewType::Chest, Reward("undo", 5), 2, "gift");
    Handler().ShowRewards(RewardViewType::Chest, Reward("undo", 5), 2, "gift");
    TapWhenOffered("next");
    EXPECT_EQ(Stock("undo"), undos + 5);

    // The first start must bring the five undos still owed for the second gift. The second start
    // must add nothing: undos + 15 would mean a gift paid again.
    for (int start = 0; start < 2; ++start) {
        KillAndStart();
        EXPECT_EQ(Stock("hint"), hints + 3);
        EXPECT_EQ(Stock("undo"), undos + 10);
    }
}

TEST_F(WinScreenTest, GiftsThatWaitForTheScreenEachShowWhatTheyGrant) {
    WinChestLevel();
    TapWhenOffered("skip");
    Await("the chest", [&] { return StateName() == "Rewards"; });
    const int undos = Stock("undo");
    const int shuffles = Stock("shuffle");
    Handler().ShowRewards(RewardViewType::GiftBox, Reward("undo", 5), 2, "first");
    Handler().ShowRewards(RewardViewType::GiftBox, Reward("shuffle", 4), 2, "second");

    const auto shows = [&](const std::string& text) {
        return std::ranges::count(driver->Texts(), text, &VisibleText::text) > 0;
    };
    TapWhenOffered("next");
    Await("the chest's grant", [&] { return Stock("hint") == hints + 3; });
    // The stocks are running totals, so the shuffles must still be unchanged once the undos have
    // come: a gift is not granted before its turn on the screen.
    for (const auto& [amount, undosNow, shufflesNow] :
         {std::tuple("+5", undos + 5, shuffles), std::tuple("+4", undos + 5, shuffles + 4)}) {
        // The state is Rewards for the chest and for both gifts, so the amount shown is what tells
        // them apart.
        Await(amount, [&] { return StateName() == "Rewards" && shows(amount); });
        TapWhenOffered("next");
        Await("the grant", [&] { return Stock("undo") == undosNow && Stock("shuffle") == shufflesNow; });
    }
    WaitForState("Win");

    KillAndStart();
    EXPECT_EQ(Stock("hint"), hints + 3);
    EXPECT_EQ(Stock("undo"), undos + 5);
    EXPECT_EQ(Stock("shuffle"), shuffles + 4);
}

TEST_F(WinScreenTest, OnlyWhatCanBeGrantedIsShownOrGranted) {
    StartAt(kPlainLevel);
    hints = Stock("hint");
    Handler().ShowRewards(RewardViewType::GiftBox, {}, 2, "gift");
    EXPECT_EQ(StateName(), "Home");

    // No "moon" can be granted. It costs one logged error, and the hints beside it must still
    // arrive.
    const ItemEntryArray mixed{{{"moon", 1}, {"hint", 2}}};
    Handler().ShowRewards(RewardViewType::GiftBox, mixed, 1, "gift");
    TapWhenOffered("next");
    WaitForState("Home");
    EXPECT_EQ(Stock("hint"), hints + 2);
    EXPECT_EQ(driver->ErrorCount(), 1);
}

TEST_F(WinScreenTest, ChestsFollowTheSegments) {
    StartAt(kPlainLevel);
    const auto segments = [](const std::vector<int>& lengths) {
        std::vector<ProgressRewardsConfig::Reward> list;
        for (const int levels : lengths)
            list.push_back({levels, Reward("hint", 1), 2});
        return list;
    };
    struct Case {
        int unlockLevel;
        std::vector<int> onboarding, afterOnboarding, chestLevels;
    };
    // Segments are laid end to end from the unlock level, which counts as the first level, and
    // those after onboarding repeat. In the first case 3 and 4 make the segment of two, 5 to 7
    // that of three, and then each five levels end in a chest: 12, 17. An unlock level of 0 counts
    // from level 1, lengths of zero or less are passed over, and a list with nothing else in it
    // gives no more chests.
    for (const Case& each : std::vector<Case>{{3, {2, 3}, {5}, {4, 7, 12, 17}},
                                              {0, {}, {0, 6, -1, 4}, {6, 10, 16, 20}},
                                              {1, {2}, {0, 0}, {2}},
                                              {1, {}, {}, {}}}) {
        GetRewards().progressRewardsConfig.SetValue(
            {true, each.unlockLevel, segments(each.onboarding), segments(each.afterOnboarding)});
        std::vector<int> chestLevels;
        for (int number = 1; number <= 20; ++number)
            if (GetRewards().progressRewards.HasRewards(number - 1))
                chestLevels.push_back(number);
        EXPECT_EQ(chestLevels, each.chestLevels);
    }
}

TEST_F(WinScreenTest, QuotesStartInOrderThenAvoidTheExcludedUnlessAllAre) {
    StartAt(kPlainLevel);
    Win& win = driver->GetGame().win;
    OnboardingQuotesConfig config{true, {"win_quote_9", "win_quote_2"}, {}};
    for (int number = 1; number <= WinQuotes::kTotalQuotes; ++number) {
        const std::string key = "win_quote_" + std::to_string(number);
        EXPECT_NE(Localize(key), key);
        // Leaves 40 as the one quote in the regular pool, so what follows the two opening quotes
        // is certain, even twice running. Quotes 9 and 2 are excluded too, yet still open the
        // order.
        if (number != 40)
            config.exclude_from_regular_pool.push_back(key);
    }
    win.onboardingQuotesConfig.SetValue(config);
    for (const char* expected : {"win_quote_9", "win_quote_2", "win_quote_40", "win_quote_40"})
        EXPECT_EQ(win.quotes.Next(), expected);

    // With the whole pool excluded a quote must still come, but which one is left open.
    config.exclude_from_regular_pool.push_back("win_quote_40");
    win.onboardingQuotesConfig.SetValue(config);
    EXPECT_THAT(win.quotes.Next(), testing::StartsWith("win_quote_"));
}

} // namespace
} // namespace zolvane
