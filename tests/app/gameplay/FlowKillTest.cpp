#include "app/LevelTest.h"
#include "framework/items/Resource.h"
#include "gameplay/board/UIView_Board.h"

#include <fmt/core.h>

namespace zolvane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The tiles of face n have the ids n, n + 8 and n + 16, on one flat layer.
constexpr std::string_view kFaces = "ABCDEFGHABCDEFGHABCDEFGH";
constexpr int kIcyTile = 5;
constexpr int kStock = 3;

/// A flow that pays for something, or earns it, and what the board must show for it after a kill at any moment of
/// the flow's window: the price paid and the effect whole.
struct PaidFlow {
    const char* name;
    /// Leads up to the tap that pays, and returns the stock that the tap is to spend from.
    std::function<PowerUps()> prepare;
    /// The tap that pays, or that sets the flow off.
    std::function<void()> pay;
    std::vector<Elapsed> killMoments;
    /// After the restart, on the restored board.
    std::function<void()> check;
};

class FlowKillTest : public LevelTest {
protected:
    void SetUp() override {
        StartAt(kPlainLevel);
        EnterLevel();
    }

    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), 0); }

    Resource& Stock(PowerUps powerUp) { return driver->GetGame().powerUps.handler.GetResource(powerUp); }
    std::vector<int> Collected() { return TileUtils::IdsOf(Board().StockTiles()); }
    bool HasControl(std::string_view name) {
        return std::ranges::count(driver->Controls(), name, &ReachableControl::name) > 0;
    }

    void Freeze(int id, int value) {
        Board().GetTile(id)->SetEffectType(TileEffect::Frozen);
        Board().GetTile(id)->SetFreezeValue(value);
        Board().CheckInteractableTiles();
    }

    /// Fills the tank with seven faces and waits for the no-moves screen.
    void GetStuck() {
        Take({0, 1, 2, 3, 4, 5, 6});
        WaitForState("NoMoves");
        driver->Wait(1600ms);
    }

    /// Taps with an empty stock and watches the ad to its end. The reward comes with the last tap.
    void PayWithAd(std::string_view control) {
        driver->TapControl(control);
        Await("the ad's end", [this] { return HasControl("next"); });
        driver->TapControl("next");
    }

    void EmptyStockWithAdReady(PowerUps powerUp) {
        Stock(powerUp).SetValue(0);
        Await("an ad", [this] { return driver->GetGame().ads.handler.IsRewardedAdReady(); });
    }

    /// The price was paid, the effect was counted on the board, and nothing of the flow is left on it.
    void ExpectPaidAndClean(PowerUps powerUp) {
        EXPECT_EQ(Stock(powerUp).Value(), stockBefore - 1);
        EXPECT_EQ(Board().GetPowerUpUsage(powerUp), 1);
        EXPECT_THAT(Board().HighlightedTiles(), IsEmpty());
        EXPECT_TRUE(Board().Pending.IsEmpty());
        EXPECT_EQ(Board().Attempt, attemptBefore) << "the level was dealt afresh";
    }

    void ExpectBombMatched() {
        EXPECT_THAT(Collected(), testing::ElementsAre(0, 8, 16));
        EXPECT_THAT(ShownTank(), IsEmpty());
        ExpectPaidAndClean(PowerUps::Bomb);
    }

    void ExpectIceThawedThrice() {
        EXPECT_EQ(Board().GetTile(kIcyTile)->FreezeValue(), 1);
        EXPECT_THAT(Collected(), IsEmpty());
        ExpectPaidAndClean(PowerUps::Bomb);
    }

    void ExpectShuffledOutOfAFullTank() {
        EXPECT_THAT(ShownTank(), SizeIs(4));
        EXPECT_EQ(StateName(), "Game");
        ExpectPaidAndClean(PowerUps::Shuffle);
    }

    std::vector<PaidFlow> Flows() {
        const auto bombOnTankGroup = [this] {
            Take({0});
            return PowerUps::Bomb;
        };
        const auto bombOnIce = [this] {
            Freeze(kIcyTile, TileData::kFullFreeze);
            return PowerUps::Bomb;
        };
        const auto tapBomb = [this] { driver->TapControl("bomb"); };
        const auto stuck = [this] {
            GetStuck();
            return PowerUps::Shuffle;
        };
        const auto tapShuffle = [this] { driver->TapControl("shuffle"); };
        const std::vector<Elapsed> thawWindow{Elapsed(0), Elapsed(350ms), Elapsed(590ms)};
        const std::vector<Elapsed> undosWindow{Elapsed(0), Elapsed(300ms), Elapsed(640ms)};
        return {
            {"bomb on a tank group",
             bombOnTankGroup,
             tapBomb,
             {Elapsed(0), Elapsed(500ms), Elapsed(1100ms)},
             [this] { ExpectBombMatched(); }},
            {"bomb on uncovered ice", bombOnIce, tapBomb, thawWindow, [this] { ExpectIceThawedThrice(); }},
            {"bomb bought by an ad",
             [=, this] {
                 bombOnIce();
                 EmptyStockWithAdReady(PowerUps::Bomb);
                 return PowerUps::Bomb;
             },
             [this] { PayWithAd("bomb"); }, thawWindow,
             [this] {
                 // The ad brought one bomb, and the tap spent it.
                 stockBefore = 1;
                 ExpectIceThawedThrice();
             }},
            {"firework match",
             [this] {
                 for (TileData* tile : Board().GetTiles({0, 8, 16}))
                     tile->SetEffectType(TileEffect::Firework);
                 Take({0, 8});
                 return PowerUps::Hint;
             },
             [this] {
                 driver->TapTile(16);
                 WaitForTiles();
             },
             // The match shrinks for 300 ms, and the rockets hit 2.46 s after it began.
             {Elapsed(0), Elapsed(1100ms), Elapsed(2100ms)},
             [this] {
                 EXPECT_THAT(Collected(), SizeIs(6)) << "the rockets hit a triple";
                 EXPECT_TRUE(Board().Pending.IsEmpty());
             }},
            {"no-moves shuffle", stuck, tapShuffle, undosWindow, [this] { ExpectShuffledOutOfAFullTank(); }},
            {"no-moves shuffle that removes ice",
             [=, this] {
                 Freeze(kIcyTile + 8, 2);
                 GetStuck();
                 // The screen offers the shuffle that removes ice when the other finds no way on.
                 PowerUpsHandler& handler = driver->GetGame().powerUps.handler;
                 handler.ResetShuffleData();
                 handler.CanUsePowerUp(PowerUps::Shuffle, false, true);
                 return PowerUps::Shuffle;
             },
             tapShuffle, undosWindow,
             [this] {
                 ExpectShuffledOutOfAFullTank();
                 EXPECT_FALSE(Board().GetTile(kIcyTile + 8)->IsFrozen());
             }},
            {"no-moves shuffle bought by an ad",
             [=, this] {
                 EmptyStockWithAdReady(PowerUps::Shuffle);
                 stuck();
                 return PowerUps::Shuffle;
             },
             [this] { PayWithAd("shuffle"); }, undosWindow,
             [this] {
                 stockBefore = 2;
                 ExpectShuffledOutOfAFullTank();
             }},
        };
    }

    int stockBefore = 0;
    int attemptBefore = 0;
};

TEST_F(FlowKillTest, AKillAnywhereInAFlowLeavesThePricePaidAndTheEffectWhole) {
    for (const PaidFlow& flow : Flows()) {
        for (const Elapsed moment : flow.killMoments) {
            SCOPED_TRACE(fmt::format("{}, killed after {} ms", flow.name,
                                     std::chrono::duration_cast<std::chrono::milliseconds>(moment).count()));
            Deal(kFaces);
            for (const PowerUps each : {PowerUps::Bomb, PowerUps::Shuffle})
                Stock(each).SetValue(kStock);
            const PowerUps powerUp = flow.prepare();
            stockBefore = Stock(powerUp).Value();
            attemptBefore = Board().Attempt;
            flow.pay();
            driver->Wait(moment);

            Start();
            WaitForMainScene();
            EnterLevel();
            driver->Wait(1s);
            flow.check();
        }
    }
}

TEST_F(FlowKillTest, ARestoredBoardCarriesNoMarksOfAFlowThatAnOlderSaveLeftBehind) {
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "a bomb cut short" : "a bomb that ended");
        Deal(kFaces);
        Take({0, 1, 2, 10, 18});
        // As a bomb left its tiles: in the stock when it had ended, and in the tank too when it was cut short.
        for (TileData* tile : Board().GetTiles({2, 10, 18}))
            tile->SetHighlighted(true);
        Board().GetTile(0)->SetHighlighted(cutShort);
        // And a hint still to be followed, or the bomb's tiles on the board.
        for (TileData* tile : Board().GetTiles({8, 16}))
            tile->SetHighlighted(true);
        GetGameplay().boardManager.SaveBoard();
        driver->Wait(100ms);

        Start();
        WaitForMainScene();
        EXPECT_EQ(Board().HighlightedTiles().empty(), cutShort);
        EnterLevel();
        for (const TileData* tile : Board().Tiles())
            EXPECT_FALSE(tile->IsHighlighted() && !tile->IsOnBoard()) << tile->ID();
        EXPECT_EQ(Board().HighlightedTiles().empty(), cutShort);
        EXPECT_EQ(ShownTank(), (std::vector{0, 1}));
    }
}

} // namespace
} // namespace zolvane
