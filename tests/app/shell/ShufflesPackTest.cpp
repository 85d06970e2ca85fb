/*
 * Brings a level to a dead end with no shuffles in stock, then buys the pack from the "NoMoves"
 * state. The constructor does all the setup, so the test starts with the player already stuck.
 */
#include "ShellTest.h"

namespace zolvane {
namespace {

class ShufflesPackTest : public ShellTest {
protected:
    ShufflesPackTest() {
        StartAt(kPlainLevel);
        GetGame().levelOffers.shufflesPack.Config.Edit().min_level = 0;
        Shuffles().SetValue(0);
        EnterLevel();
        // The first seven tiles all differ, so taking them fills the tank without a triple. The
        // other fourteen hold the two missing tiles of each kind.
        Deal("ABCDEFGAABBCCDDEEFFGG");
        Board().MaxTilesInTank = BoardData::kTankSlots;
        driver->Wait(0.5s);
        Take({0, 1, 2, 3, 4, 5, 6});
        WaitForState("NoMoves");
        driver->Wait(1.6s);
    }

    IntVariable& Shuffles() { return GetGame().powerUps.handler.GetResource(PowerUps::Shuffle); }
};

TEST_F(ShufflesPackTest, AStuckPlayerWithoutShufflesCanBuySomeAndShuffle) {
    ASSERT_TRUE(CanTap("buy_shuffles"));
    Press("buy_shuffles");
    Press("close");
    EXPECT_EQ(Shuffles().Value(), 0) << "a cancelled purchase gives nothing";
    EXPECT_EQ(StateName(), "NoMoves");

    Press("buy_shuffles");
    Press("next");
    // The pack gives five, and the shuffle below spends one, leaving four.
    EXPECT_EQ(Shuffles().Value(), 5);
    EXPECT_EQ(StateName(), "NoMoves");
    EXPECT_FALSE(CanTap("buy_shuffles")) << "with shuffles in stock the pack is not offered";
    Press("shuffle");
    WaitForState("Game");
    EXPECT_EQ(Shuffles().Value(), 4);
}

} // namespace
} // namespace zolvane
