/*
 * Uses each power-up on a known board of eight triples and checks its effect, its price and what
 * is left of it after a relaunch or an interruption. Most tests tap the real control, wait until
 * input is open again, and then read the board data, the stock and the collected tiles. Stock and
 * config entries are changed on the running game, whereas the remote record has to be in place
 * before a start. The number of logged errors is compared with expectedErrors after each test.
 */
#include "app/LevelTest.h"
#include "framework/look/Buttons.h"
#include "gameplay/board/UIView_Board.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PowerUpsTest : public LevelTest {
protected:
    /// The tiles of face n have the ids n, n + 8 and n + 16.
    static constexpr std::string_view kFaces = "ABCDEFGHABCDEFGHABCDEFGH";

    void SetUp() override {
        StartAt(kPlainLevel);
        EnterLevel();
        Deal(kFaces);
    }

    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), expectedErrors); }

    PowerUpsWiring& Wiring() { return driver->GetGame().powerUps; }
    Resource& Stock(PowerUps powerUp) { return Wiring().handler.GetResource(powerUp); }

    // The power-up must still be in the record. The reference points into the list, so it must not
    // be kept across a change to the list's entries.
    PowerUpsData::PowerUpData& Entry(PowerUps powerUp) {
        return *std::ranges::find_if(Wiring().config.Edit().power_ups,
                                     [powerUp](const auto& data) { return data.Is(powerUp); });
    }

    // The extra wait after input opens lets the effect finish before the test looks at it.
    void Use(PowerUps powerUp) {
        driver->TapControl(KeyOf(powerUp));
        WaitForInput();
        driver->Wait(400ms);
    }

    // Interactability is worked out again at the end, since setting the values directly does not
    // count as a move.
    void Freeze(int id, int value) {
        Board().GetTile(id)->SetEffectType(TileEffect::Frozen);
        Board().GetTile(id)->SetFreezeValue(value);
        Board().CheckInteractableTiles();
    }

    /// Turns the first face into fireworks, and matches them.
    void SetOffFireworks() {
        for (TileData* tile : Board().GetTiles({0, 8, 16}))
            tile->SetEffectType(TileEffect::Firework);
        Take({0, 8, 16});
    }

    bool HasControl(std::string_view name) {
        return std::ranges::count(driver->Controls(), name, &ReachableControl::name) > 0;
    }

    std::vector<int> Collected() { return TileUtils::IdsOf(Board().StockTiles()); }

    int expectedErrors = 0;
};

TEST_F(PowerUpsTest, AUseIsPaidFromTheFirstGamesStockOnlyWhenItIsAllowedAndSurvivesAKill) {
    const int undos = Entry(PowerUps::Undo).initial_count;
    // Nothing has been taken yet, so there is nothing to undo and the stock must stay as it was.
    Use(PowerUps::Undo);
    EXPECT_EQ(Stock(PowerUps::Undo).Value(), undos);

    // The tank reads 0, 8, 1. Undo goes by the order of the moves, not of the slots, so 8 leaves
    // first and 1 second.
    Take({0, 1, 8});
    Use(PowerUps::Undo);
    EXPECT_THAT(ShownTank(), ElementsAre(0, 1));
    Use(PowerUps::Undo);
    Use(PowerUps::Extra_Slot);
    EXPECT_FALSE(HasControl("extra_slot"));

    Start();
    WaitForMainScene();
    EnterLevel();
    EXPECT_THAT(ShownTank(), ElementsAre(0));
    EXPECT_EQ(Stock(PowerUps::Undo).Value(), undos - 2);
    EXPECT_EQ(Board().GetPowerUpUsage(PowerUps::Undo), 2);
    // The extra slot bought before the kill is kept: seven slots and one more.
    EXPECT_EQ(Board().MaxTilesInTank, 8);
}

TEST_F(PowerUpsTest, AnEmptyStockIsFilledByAnAdThatIsWatchedToItsEnd) {
    Entry(PowerUps::Hint).value_by_ad = 3;
    Stock(PowerUps::Hint).SetValue(0);
    driver->Wait(100ms);
    EXPECT_THAT(driver->Texts(), testing::Contains(testing::Field(&VisibleText::text, "+3[ad]")));

    driver->TapControl("hint");
    driver->Wait(1s);
    // Closing the ad early earns nothing, and the hint that was asked for is not carried out
    // either.
    driver->TapControl("close");
    driver->Wait(1s);
    EXPECT_EQ(Stock(PowerUps::Hint).Value(), 0);
    EXPECT_THAT(Board().HighlightedTiles(), IsEmpty());

    Await("the next ad", [this] { return driver->GetGame().ads.handler.IsRewardedAdReady(); });
    driver->TapControl("hint");
    Await("the ad's end", [this] { return HasControl("next"); });
    driver->TapControl("next");
    driver->Wait(500ms);
    // The ad gives three, and the hint that led to it is used at once, which leaves two.
    EXPECT_EQ(Stock(PowerUps::Hint).Value(), 2);
    EXPECT_EQ(Board().HighlightedTiles().size(), 3u);
}

TEST_F(PowerUpsTest, AShuffleMovesAllButTheIceAndEndsUndo) {
    Freeze(5, 2);
    Take({0});
    // The ice was added without a match, so a layout worked out earlier has to be dropped.
    Wiring().handler.ResetShuffleData();
    const auto cells = [this] {
        std::vector<Vec3Int> result;
        for (const TileData* tile : Board().Tiles())
            result.push_back(tile->GridPosition());
        return result;
    };
    const std::vector<Vec3Int> before = cells();
    driver->TapControl("shuffle");
    EXPECT_TRUE(GetGameplay().inputs.HasProcess("ShufflePowerUp"));
    WaitForInput();

    EXPECT_NE(cells(), before);
    // The same cells are in use before and after, so the tiles have merely traded places, and the
    // frozen tile 5 has kept its own.
    EXPECT_THAT(cells(), testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(cells()[5], before[5]);
    EXPECT_FALSE(Wiring().handler.CanUsePowerUp(PowerUps::Undo, true, false));
}

TEST_F(PowerUpsTest, APopupsShuffleFirstTakesThreeTilesOutOfAFullTankWithOrWithoutRecordedMoves) {
    GameButton& button = AddButton(GetGameplay().screen->messages, "rescue", {0, 1030}, {200, 100});
    Wiring().buttons->AttachToPopup(button, PowerUps::Shuffle, "rescue", driver->GetGame().interface.states.game);
    for (const bool hasMoves : {true, false}) {
        Deal(kFaces);
        // Tile 8 is placed beside 0, so the full tank reads 0, 8, 1, 2, 3, 4, 5.
        Take({0, 1, 2, 3, 4, 5, 8});
        if (!hasMoves)
            Board().ClearMoves();
        driver->TapControl("rescue");
        WaitForInput();
        // With recorded moves the last three taken go back, 8, 5 and 4, which leaves 0, 1, 2, 3.
        // Without them the last three in the tank go, 3, 4 and 5, which leaves 0, 8, 1, 2.
        EXPECT_EQ(ShownTank(), (hasMoves ? std::vector{0, 1, 2, 3} : std::vector{0, 8, 1, 2}));
        EXPECT_EQ(Board().GetPowerUpUsage(PowerUps::Shuffle), 1);
        driver->Wait(2s);
        // The tank was full before the rescue, so this also checks that no late no-moves screen
        // opens.
        EXPECT_EQ(StateName(), "Game");
    }
}

TEST_F(PowerUpsTest, TheBombThawsWhileThereIsIceAndOtherwiseCompletesTheLargestGroupOfTheTank) {
    Entry(PowerUps::Bomb).power = 3;
    Take({0, 1, 9});
    // The ice is 2 deep and the power is 3, so one use is enough to free the tile.
    Freeze(5, 2);
    Use(PowerUps::Bomb);
    EXPECT_TRUE(Board().GetTile(5)->IsInteractable());
    EXPECT_THAT(Collected(), IsEmpty());

    // With the ice gone, the pair 1 and 9 is the largest group in the tank. Tile 17 comes from the
    // board to complete it, and the single tile 0 stays.
    Use(PowerUps::Bomb);
    EXPECT_THAT(Collected(), ElementsAre(1, 9, 17));
    EXPECT_THAT(ShownTank(), ElementsAre(0));
    EXPECT_THAT(Board().HighlightedTiles(), IsEmpty());
}

TEST_F(PowerUpsTest, FireworksGoForIceFirstAndThenForAFaceDownTriple) {
    Freeze(5, 4);
    SetOffFireworks();
    WaitForInput();
    EXPECT_EQ(Board().GetTile(5)->FreezeValue(), 2) << "one step for the match, and one for the rockets";
    // Only the fireworks' own triple is collected, because the rockets were spent on the ice.
    EXPECT_THAT(Collected(), ElementsAre(0, 8, 16));

    Deal(kFaces);
    // Tile 11 belongs to the face of 3 and 19. Without ice the rockets collect all three, in
    // addition to the fireworks themselves.
    Board().GetTile(11)->SetEffectType(TileEffect::Memory);
    SetOffFireworks();
    WaitForInput();
    EXPECT_THAT(Collected(), ElementsAre(0, 3, 8, 11, 16, 19));
}

TEST_F(PowerUpsTest, AFlowThatIsCutShortLetsGoOfInputAndLeavesTheNextBoardAlone) {
    const std::vector<std::function<void()>> flows{[this] { driver->TapControl("shuffle"); },
                                                   [this] { driver->TapControl("bomb"); },
                                                   [this] { SetOffFireworks(); }};
    for (const auto& startFlow : flows) {
        startFlow();
        driver->Wait(200ms);
        // Makes sure that the flow is really under way, as the checks below would otherwise prove
        // nothing.
        ASSERT_TRUE(GetGameplay().inputs.GameplayBlocked());
        Deal(kFaces);
        EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());

        const Vec3 place = GetGameplay().boardManager.BoardView().GetTilePosition(*Board().GetTile(1));
        // The wait is meant to run out: for three seconds no tile may be collected and tile 1 may
        // not move from its place.
        EXPECT_FALSE(driver->WaitUntil(
            [&] {
                return !Collected().empty() ||
                       GetGameplay().boardManager.BoardView().GetTilePosition(*Board().GetTile(1)) != place;
            },
            3s));
    }
}

TEST_F(PowerUpsTest, TheExtraSlotIsFreeBelowItsUnlockLevel) {
    // The level in play is kPlainLevel. Unlocking one level later gives the slot for free, 8 in
    // all, while unlocking at this very level leaves 7.
    for (const auto& [unlockLevel, slots] : {std::pair(kPlainLevel + 1, 8), std::pair(kPlainLevel, 7)}) {
        Entry(PowerUps::Extra_Slot).unlock_level = unlockLevel;
        Deal(kFaces);
        EXPECT_EQ(Board().MaxTilesInTank, slots);
    }
}

TEST_F(PowerUpsTest, APowerUpThatTheRecordLeavesOutHasNoButtonIsNeverFreeAndIsLoggedOnce) {
    std::erase_if(Wiring().config.Edit().power_ups, [](const auto& data) { return data.Is(PowerUps::Extra_Slot); });
    // The second visit would log the missing entry again if it were reported on each entry to a
    // level.
    for (int visit = 0; visit < 2; ++visit) {
        GetGameplay().gameplayManager.LeaveGameplay();
        EnterLevel();
        Deal(kFaces);
    }
    EXPECT_FALSE(HasControl("extra_slot"));
    EXPECT_TRUE(HasControl("hint"));
    EXPECT_EQ(Board().MaxTilesInTank, 7);
    expectedErrors = 1;
}

TEST_F(PowerUpsTest, AFirstGameGivesAPowerUpThatTheRecordLeavesOutNoStock) {
    const std::filesystem::path record = folder.Path() / "remote.json";
    WriteFile(record, R"({"power_ups": {"power_ups": [
        {"name": "undo", "order": 0, "value_by_ad": 1, "initial_count": 4, "power": 1, "unlock_level": 0}]}})");
    options.settings.remoteConfigUrl = "file://" + record.string();
    // SetUp has already started a game, so a new data directory is needed for this start to count
    // as a first game. Both options have to be set before Start().
    options.engine.dataDirectory = folder.Path() / "first_game";
    Start();
    WaitForMainScene();
    for (const PowerUps powerUp : kPowerUps)
        EXPECT_EQ(Stock(powerUp).Value(), powerUp == PowerUps::Undo ? 4 : 0) << KeyOf(powerUp);
    // One for each power-up that is left out.
    expectedErrors = static_cast<int>(kPowerUps.size()) - 1;
}

} // namespace
} // namespace zolvane
