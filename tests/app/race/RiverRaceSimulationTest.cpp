/*
 * Plays river races against the simulation alone, on a clock of plain seconds that the tests move
 * by hand. One test runs a thousand random races for each pattern of play and holds the share of
 * good results to wide bounds, since sittings and level times are drawn at random. The others
 * cover a clock that goes backwards and the refusal of data that cannot make a race.
 */
#include "framework/race/RiverRaceSimulation.h"

#include "app/GameTest.h"
#include "engine/core/Random.h"

namespace zolvane {
namespace {

class RiverRaceSimulationTest : public GameTest {
protected:
    void SetUp() override { Start(); }
    const RiverRaceConfig& Config() { return driver->GetGame().riverRace.config.Value(); }
    RiverRaceData::PlayedEvent NewRace() {
        auto race = RiverRaceSimulation::CreateRace(Config());
        // The end is the bare duration, so the race's clock starts at zero, as now does in
        // PercentPlaced.
        race.EndTime = Config().duration;
        return race;
    }

    /// Levels of three to five minutes, in sittings with one to three hours between them. Returns the percentage of
    /// races that end in that place or a better one.
    int PercentPlaced(int place, int shortestSitting, int longestSitting) {
        constexpr int kRaces = 1000;
        int placed = 0;
        for (int run = 0; run < kRaces; ++run) {
            auto race = NewRace();
            std::int64_t now = 0;
            for (; !race.HasFinished(race.LocalPlayer()); now += RandomRange(3600, 3 * 3600)) {
                // One is added so that the longest sitting can be drawn too: for 7 and 7 the call
                // is RandomRange(7, 8).
                const int sitting = RandomRange(shortestSitting, longestSitting + 1);
                for (int level = 0; level < sitting && !race.HasFinished(race.LocalPlayer()); ++level) {
                    now += RandomRange(180, 300);
                    // Rivals move first, so one who is done by this moment has its place before
                    // the player's level counts.
                    RiverRaceSimulation::AdvanceRivals(race, now);
                    RiverRaceSimulation::AdvanceLocalPlayer(race, now);
                }
            }
            // The loop runs until the player has finished, however late, so a good position
            // reached after the end has to be left out here.
            placed += race.LocalPlayer().CompletedLevelTime < race.EndTime && race.LocalPlayer().Position <= place;
        }
        const int percent = placed * 100 / kRaces;
        RecordProperty("place_" + std::to_string(place) + "_sittings_from_" + std::to_string(shortestSitting), percent);
        return percent;
    }
};

TEST_F(RiverRaceSimulationTest, SteadyPlayUsuallyButNotAlwaysReachesThePodium) {
    const int steady = PercentPlaced(3, 4, 8);
    EXPECT_GT(steady, 65);
    EXPECT_LT(steady, 90);
    EXPECT_LT(PercentPlaced(1, 4, 8), steady);
    EXPECT_LT(PercentPlaced(3, 2, 3), steady - 20);
    EXPECT_LT(PercentPlaced(1, 7, 7), 95) << "even a single sitting can be beaten";
}

TEST_F(RiverRaceSimulationTest, AClockSetBackMovesNobodyBackAndWinsNoPlace) {
    auto race = NewRace();
    for (auto& racer : race.Players)
        racer.LoseChance = 0;
    RiverRaceSimulation::AdvanceRivals(race, race.EndTime);
    const std::string finished = ToJson(race);
    EXPECT_FALSE(RiverRaceSimulation::AdvanceRivals(race, 60));
    EXPECT_EQ(ToJson(race), finished);

    // The player finishes at second 60, on a clock behind the one the rivals finished by, and
    // still comes last.
    for (int level = 0; level < race.Levels; ++level)
        RiverRaceSimulation::AdvanceLocalPlayer(race, 60);
    EXPECT_EQ(race.LocalPlayer().Position, RiverRaceData::kPlayerCount);
}

TEST(RiverRaceDataTest, RefusesARaceThatCannotBeRun) {
    // These texts are well-formed JSON, so the refusal has to come from checks on the values, such
    // as five players with zero levels to play.
    for (const char* text : {R"({"State":2})", R"({"State":9})", R"({"PlayedEvents":[{"Levels":3}]})",
                             R"({"PlayedEvents":[{"Players":[{},{},{},{},{}],"Levels":0}]})"})
        EXPECT_THROW(FromJson<RiverRaceData>(text), RecordError) << text;
    EXPECT_THROW(FromJson<RiverRaceConfig>(R"({"active":true,"duration":60})"), RecordError);
}

} // namespace
} // namespace zolvane
