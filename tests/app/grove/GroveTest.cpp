/*
 * Drives the garden through its screens and checks that tiles and rewards add up. A test starts
 * with StartWith, which installs a made-up garden and notes the stocks of hints and undos, so
 * later expectations are written as a difference from these. Tiles enter through Collect, which
 * keeps a running total, are spent by holding or tapping the "spend" button, and
 * ExpectTilesConserved balances the total at any point in between.
 */
#include "app/shell/ShellTest.h"
#include "framework/items/Resource.h"

namespace zolvane {
namespace {

class GroveTest : public ShellTest {
protected:
    static constexpr int kGroveLevel = 30;

    /// A garden whose expansions have those prices and each give a hint. An upgrade gives an undo.
    static Json Garden(const std::vector<int>& prices, const std::vector<int>& thresholds) {
        const auto gift = [](const char* item) { return Json{{"itemEntries", {{{"item", item}, {"amount", 1}}}}}; };
        Json expansions = Json::array();
        // One id for each price in turn, so prices may have at most four entries.
        const char* ids[] = {"lantern_gate", "lotus_pond", "moon_bridge", "koi_terrace"};
        for (std::size_t i = 0; i < prices.size(); ++i)
            expansions.push_back(
                {{"id", ids[i]}, {"tiles_required", prices[i]}, {"rewards_enabled", true}, {"rewards", gift("hint")}});
        return {{"enabled", true},
                {"tiles_required_for_upgrade", thresholds},
                {"expansions", expansions},
                {"rewards_upgrade_enabled", true},
                {"rewards_upgrade", gift("undo")}};
    }

    /// The wisdom challenge and the adventures are open at this level too, and their first popups would stand in the
    /// way.
    void SetGarden(const Json& garden, const Json& flow = Json::object()) {
        SetRemoteValues(Json{{"harmony_grove", garden},
                             {"harmony_grove_flow", flow},
                             {"wisdom_challenge", {{"enabled", false}}},
                             {"adventures", {{"enabled", false}}}}
                            .dump());
    }

    void StartWith(const Json& garden, const Json& flow = Json::object()) {
        // The values have to be there before the game starts. The stocks are read after the start,
        // when they exist.
        SetGarden(garden, flow);
        StartAt(kGroveLevel);
        hints = Stock("hint");
        undos = Stock("undo");
    }

    HarmonyGroveHandler& Handler() { return GetGame().grove.handler; }
    const HarmonyGroveData& Data() { return Handler().Data(); }
    static int Stock(const char* item) { return ItemEntry{item}.GetResource()->Value(); }

    // Tiles given in another way are missing from the total and upset ExpectTilesConserved.
    void Collect(int tiles) {
        Handler().AddTiles(tiles);
        collected += tiles;
    }

    void PressWhenOffered(std::string_view control) {
        Await(control, [&] { return CanTap(control); });
        Press(control);
    }

    void Finger(Driver::FingerAction action) {
        // The place is looked up once, when the finger goes down, and kept for lifting it: by then
        // the button may be gone, for instance because a chest has come up.
        if (action == Driver::FingerAction::Down) {
            Await("spend", [this] { return CanTap("spend"); });
            const std::vector<ReachableControl> controls = driver->Controls();
            _spendButton = std::ranges::find(controls, "spend", &ReachableControl::name)->position;
        }
        driver->MoveFinger(0, action, _spendButton);
    }

    void Hold(Elapsed span) {
        Finger(Driver::FingerAction::Down);
        driver->Wait(span);
        Finger(Driver::FingerAction::Up);
    }

    void ClaimChest() {
        WaitForState("Rewards");
        PressWhenOffered("next");
        // Waits until the button has gone or the screen has changed, so a claim that is still
        // running is not taken for a finished one.
        Await("the claim", [this] { return !CanTap("next") || StateName() != "Rewards"; });
        WaitForState("Grove");
    }

    void KillAndStart() {
        Start();
        WaitForMainScene();
    }

    // A completed expansion counts with its full price and the active one with what it has so far.
    // That sum must equal the tiles spent and, together with the stock, the tiles collected.
    void ExpectTilesConserved() {
        int built = Data().ActiveExpansionTiles;
        for (const std::string& id : Data().CompletedExpansions)
            built += Handler().GlobalConfig().GetData(id)->tiles_required;
        EXPECT_EQ(Data().TotalTilesSpent, built);
        EXPECT_EQ(Data().PlayerTiles + built, collected);
    }

    int collected = 0;
    int hints = 0;
    int undos = 0;

private:
    Vec2 _spendButton;
};

TEST_F(GroveTest, TilesAreConservedFromAnEmptyGardenToAFinishedOne) {
    const Json garden = Garden({40, 300, 100}, {10, 25});
    StartWith(garden);
    Collect(15);
    PressWhenOffered("grove");
    EXPECT_FALSE(CanTap("close") || CanTap("next")) << "spending is the only way on";
    // This short press begins the upgrade but does not hold, so the hint text appears. From then
    // on the requirement is the second threshold, 25.
    PressWhenOffered("spend");
    EXPECT_TRUE(Shows("Keep holding to build!"));
    EXPECT_EQ(Handler().TilesRequiredForUpgrade(), 25);
    Hold(1s);
    ClaimChest();
    EXPECT_EQ(Stock("undo"), undos + 1);
    // All 15 tiles went into the first expansion: 15 of 40 is 37.5 %, shown rounded.
    EXPECT_TRUE(Shows("38%"));
    ExpectTilesConserved();

    // However long it lasts, a hold ends with its expansion.
    Collect(250);
    Press("close");
    PressWhenOffered("grove");
    Hold(5s);
    // The expansion still lacked 25 of its 40 tiles, so 225 of the 250 remain although the finger
    // stayed down.
    EXPECT_EQ(Data().PlayerTiles, 225);
    EXPECT_EQ(Data().ActiveExpansionTiles, 0);
    EXPECT_FALSE(Handler().IsAreaUnlocked(2));

    // Killed with tiles in flight and a chest not yet shown, it starts again in the garden.
    Finger(Driver::FingerAction::Down);
    driver->Wait(1s);
    KillAndStart();
    WaitForState("Grove");
    // Remote values fetched on this start apply from the next; the flow is set at once instead.
    GetGame().grove.flowConfig.Edit().button_mode_is_tap = true;
    EXPECT_GT(Data().ActiveExpansionTiles, 0);
    EXPECT_EQ(Stock("hint"), hints + 1);
    ExpectTilesConserved();

    // Two expansions in one upgrade give two chests, and the surplus stays in the stock.
    Collect(200);
    PressWhenOffered("spend");
    // With tiles left and an expansion to build, the upgrade goes on and keeps its chest for its end.
    Await("the next expansion", [this] { return Data().CompletedExpansions.size() == 2 && CanTap("spend"); });
    // 225 + 200 - 300 = 125. What was spent before the kill counts towards the 300, so the sum
    // does not depend on how far that hold got.
    EXPECT_EQ(Data().PlayerTiles, 125);
    EXPECT_EQ(Stock("hint"), hints + 1);
    Press("spend");
    // The condition also acts: it taps "next" whenever a chest offers it, since two chests come
    // one after the other before the garden returns.
    Await("both chests", [this] {
        if (StateName() == "Rewards" && CanTap("next"))
            driver->TapControl("next");
        return Stock("hint") == hints + 3 && StateName() == "Grove";
    });
    EXPECT_TRUE(Handler().IsAreaUnlocked(2));
    EXPECT_FALSE(Handler().HasUncompletedExpansion());
    EXPECT_FALSE(Data().UpgradeInProgress);

    // These calls go round Collect. The stock must still come out at 25, the 465 tiles collected
    // less the 440 that the three expansions cost.
    Handler().SpendTiles(5);
    Handler().AddTiles(5);
    PressWhenOffered("close");
    // The home screen's buttons pop in.
    Await("the garden's button", [this] { return Shows("100%"); });
    RestartAndWait();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_EQ(Data().PlayerTiles, 25);
    // One for the first upgrade and one for each of the three expansions.
    EXPECT_EQ(Data().TotalRewardsClaimed, 4);
    EXPECT_EQ(Stock("undo"), undos + 1);
    ExpectTilesConserved();
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GroveTest, AWinLeadsThroughTheGardenAndItsOneChestIntoTheNextLevel) {
    StartWith(Garden({12}, {12}), {{"enable_auto_next_level", true}});
    EnterLevel();
    Deal("AAABBB");
    ClearBoard();
    WaitForState("Win");
    PressWhenOffered("skip");
    // The six tiles of the board give half of the 12 needed; doubling them below gives exactly the
    // rest.
    EXPECT_TRUE(Shows("6/12"));

    PressWhenOffered("double");
    driver->Wait(6s);
    PressWhenOffered("close");
    Await("the count-up", [this] { return Shows("12/12"); });
    EXPECT_FALSE(CanTap("double"));
    PressWhenOffered("next");
    ASSERT_EQ(StateName(), "Grove");

    // The last tile of the stock is also the last of the garden.
    Hold(1s);
    EXPECT_EQ(StateName(), "Grove") << "the chest waits for the celebration";
    ClaimChest();
    WaitForState("Game");
    driver->Wait(1s);
    EXPECT_EQ(Board().Level, kGroveLevel + 1);
    EXPECT_EQ(Stock("hint"), hints + 1);
    // An upgrade that completes an expansion gives the expansion's gift and not its own.
    EXPECT_EQ(Stock("undo"), undos);
    EXPECT_EQ(Sent("level_start", "start_source").back(), "harmony");
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GroveTest, NoConfigurationLeavesTheScreenWithoutAWayOut) {
    Json unlisted = Garden({5, 5}, {1});
    unlisted["expansions"][0]["id"] = "not_on_the_map";
    const struct {
        const char* name;
        Json garden;
        int stock;
        std::size_t completed;
    } cases[] = {
        {"no expansions", Garden({}, {1}), 3, 0},
        {"no thresholds", Garden({50}, {}), 3, 0},
        {"a threshold of 0 and no tiles", Garden({50}, {0}), 0, 0},
        {"prices of 0 and less", Garden({0, -7, 50}, {1}), 3, 2},
        {"an unlisted id", unlisted, 5, 1},
    };

    StartWith(Garden({50}, {1}), {{"button_mode_is_tap", true}});
    // A copy, because the rewards are switched off in it and the cases are const.
    for (auto each : cases) {
        SCOPED_TRACE(each.name);
        // Without rewards no chest comes between the presses, so the loop has to deal with the
        // garden's own controls only.
        each.garden["rewards_upgrade_enabled"] = false;
        for (Json& expansion : each.garden["expansions"])
            expansion["rewards_enabled"] = false;
        GetGame().grove.config.SetValue(FromJson<HarmonyGroveConfig>(each.garden.dump()));
        GetGame().grove.data.SetValue({.PlayerTiles = each.stock});
        PressWhenOffered("grove");
        // Stops after four presses, so a garden that offers no way out fails below instead of
        // looping for ever.
        for (int presses = 0; presses < 4 && !CanTap("close"); ++presses) {
            Press("spend");
            Await("a way on", [this] { return CanTap("spend") || CanTap("close"); });
        }
        Press("close");
        EXPECT_EQ(StateName(), "Home");
        // For the prices 0, -7 and 50 the first two complete without costing anything, so all 3
        // tiles must still be found in the stock or in the third.
        EXPECT_EQ(Data().CompletedExpansions.size(), each.completed);
        EXPECT_EQ(Data().PlayerTiles + Data().TotalTilesSpent, each.stock);
    }
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GroveTest, TheWinThatUnlocksTheGardenShowsNoTilesItDidNotKeep) {
    Json garden = Garden({50}, {40});
    garden["unlock_level"] = garden["unlock_level_icon"] = kGroveLevel + 2;
    StartWith(garden);
    // The garden is still locked, so pressing its button must leave the player at home.
    PressWhenOffered("grove");
    EXPECT_EQ(StateName(), "Home");

    EnterLevel();
    GetGameplay().gameplayManager.Debug_WinGame();
    WaitForState("Win");
    PressWhenOffered("skip");
    // The win has just opened the garden, but its tiles were earned before that and are not kept,
    // so no counter may appear.
    EXPECT_TRUE(Handler().CanPlay());
    EXPECT_EQ(Handler().TilesCount(), 0);
    EXPECT_FALSE(Shows("0/40"));
}

TEST_F(GroveTest, AFailedLoadHoldsUpNoLaterOne) {
    StartAt(kPlainLevel);
    Owner watcher;
    std::map<std::string, bool> loaded;
    // id is taken by value so that it lives in the coroutine's own frame; a reference would point
    // to a temporary that is gone once the load suspends.
    const auto load = [](Owner&, HarmonyGroveHandler& handler, std::map<std::string, bool>& results,
                         std::string id) -> Task<> {
        const ExpansionTexture texture = co_await handler.LoadExpansion(id);
        results[id] = texture != nullptr;
    };
    // Cancelled at once, this load must not write a result, which is why just two are awaited
    // below.
    load(watcher, Handler(), loaded, "koi_terrace").Cancel();
    load(watcher, Handler(), loaded, "missing");
    load(watcher, Handler(), loaded, "tea_house");
    Await("both loads", [&] { return loaded.size() == 2; });
    EXPECT_FALSE(loaded.at("missing"));
    EXPECT_TRUE(loaded.at("tea_house"));
}

} // namespace
} // namespace zolvane
