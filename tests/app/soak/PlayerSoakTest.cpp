#include "app/shell/ShellTest.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <iostream>
#include <ranges>
#include <set>

namespace zolvane {
namespace {

/// Set ZOLVANE_PLAYER_TRACE to see each screen the player meets, with the controls it offers.
bool Tracing() {
    return std::getenv("ZOLVANE_PLAYER_TRACE") != nullptr;
}

/// Screens that sell something, which the player closes unless it means to buy.
constexpr std::string_view kOffers[] = {"StarterPack", "RemoveAds", "SpecialAdOffer"};

/// What a restart must bring back as it was. A race catches up its rivals as the game starts, so only the player's
/// own part of it is compared.
constexpr std::string_view kKeptKeys[] = {
    "PlayerData_Level",          "BoardData",           "BoardData_DailyChallenge", "BoardData_Adventures",
    "PowerUps_Stock_shuffle",    "PowerUps_Stock_hint", "PowerUps_Stock_undo",      "PowerUps_Stock_bomb",
    "PowerUps_Stock_extra_slot", "HarmonyGrove_Data",   "DailyChallengeData",       "WisdomChallenge_Data"};

constexpr const char* kBoardKeys[] = {"BoardData", "BoardData_DailyChallenge", "BoardData_Adventures"};

/// A player who taps through the game as a user does: it follows the hint in a level, uses its power-ups and the
/// no-moves screen's offers when stuck, retries a lost level, takes each feature's way in as it opens, and closes the
/// game now and then, sometimes without quitting. Nothing of severity Error may be logged on the way.
class PlayerSoakTest : public ShellTest {
protected:
    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), 0); }

    // ---- starting and stopping

    void Begin() {
        Start();
        Listen();
        AwaitStart();
    }

    /// After every start, since each builds a new log.
    void Listen() {
        GetEngine().log.OnEntry.Subscribe(listener, [this](const LogEntry& entry) {
            if (entry.severity >= LogSeverity::Error)
                ADD_FAILURE() << "at level " << PlayerLevel() << " on " << Screen() << ": " << entry.line;
        });
    }

    void AwaitStart() {
        Await("the main scene", [this] {
            const std::optional<GameScreen>& screen = GetGameplay().screen;
            return screen && &screen->root.GetScene() == &GetEngine().scenes.Current();
        });
        driver->Wait(500ms);
    }

    using Snapshot = std::map<std::string, Json, std::less<>>;

    Snapshot Kept() {
        Snapshot kept;
        for (const std::string_view key : kKeptKeys)
            kept.emplace(key, Json::parse(driver->Get(key)));
        const AdventureEventData& adventure = GetGame().adventures.system.Event();
        kept["adventure"] = {{"Id", adventure.Id},
                             {"Level", adventure.Level},
                             {"MaxReachedLevel", adventure.MaxReachedLevel},
                             {"ClaimedRewardsLevel", adventure.ClaimedRewardsLevel}};
        const RiverRaceData& race = GetGame().riverRace.system.Data();
        if (race.HasEvent())
            kept["race"] = {{"StartTime", race.ActiveEvent().StartTime},
                            {"CompletedLevels", race.ActiveEvent().LocalPlayer().CompletedLevels},
                            {"RewardsClaimed", race.ActiveEvent().RewardsClaimed}};
        return kept;
    }

    /// Closes the game as a player does, and starts it again: all is as it was.
    void QuitAndStart() {
        const Snapshot before = Kept();
        EXPECT_EQ(driver->ErrorCount(), 0);
        options.engine.now = Clock::Current().UtcNow();
        driver->Quit();
        Begin();
        ExpectKept(before, false);
    }

    /// Ends the game without letting it quit, a frame after the last change: what had been saved is all there.
    void KillAndStart() {
        driver->Wait(kFrameTime);
        const Snapshot before = Kept();
        EXPECT_EQ(driver->ErrorCount(), 0);
        options.engine.now = Clock::Current().UtcNow();
        Begin();
        ExpectKept(before, true);
    }

    /// Every event written so far, the older file first.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        for (const char* name : {"events.jsonl.1", "events.jsonl"}) {
            const std::filesystem::path file = options.engine.dataDirectory / name;
            if (!std::filesystem::exists(file))
                continue;
            std::istringstream log(ReadFile(file));
            for (std::string line; std::getline(log, line);)
                events.push_back(Json::parse(line));
        }
        return events;
    }

    /// The events of the run under way begin with its loading.
    static std::vector<Json>::const_iterator StartOfThisRun(const std::vector<Json>& events) {
        const auto last = std::ranges::find(events | std::views::reverse, "loading_start",
                                            [](const Json& event) { return event.at("name"); });
        return last == events.rend() ? events.begin() : std::prev(last.base());
    }

    /// A reward that was due and not yet given may be given as the game starts, and once: the stocks are what they
    /// were and what this run has logged as given or spent, and no reward is given that an earlier run gave.
    void AddWhatThisRunGave(Snapshot& before) {
        const std::vector<Json> events = Events();
        const auto thisRun = StartOfThisRun(events);
        std::set<std::tuple<std::string, std::string, int>> given;
        for (auto event = events.begin(); event != events.end(); ++event) {
            const bool isSource = event->at("name") == "resource_source";
            if (!isSource && event->at("name") != "resource_sink")
                continue;
            const Json& parameters = event->at("parameters");
            const std::tuple<std::string, std::string, int> grant{parameters.at("source"), parameters.at("currency"),
                                                                  parameters.at("level")};
            if (event < thisRun) {
                if (isSource)
                    given.insert(grant);
                continue;
            }
            EXPECT_FALSE(isSource && given.contains(grant)) << "given again as the game started: " << parameters.dump();
            if (const auto stock = before.find("PowerUps_Stock_" + std::get<1>(grant)); stock != before.end())
                stock->second = stock->second.get<int>() + parameters.at("balance").get<int>() -
                                parameters.at("pre_sink_balance").get<int>();
        }
    }

    void ExpectKept(Snapshot before, bool killed) {
        AddWhatThisRunGave(before);
        Snapshot after = Kept();
        // An adventure begins as the game starts once they are open, and so may a race.
        if (before.at("adventure").at("Id") == "") {
            before.erase("adventure");
            after.erase("adventure");
        }
        if (!before.contains("race"))
            after.erase("race");
        for (Snapshot* snapshot : {&before, &after})
            for (const char* board : kBoardKeys)
                LeaveOutDerived(snapshot->at(board), killed);
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [key, value] : after)
            EXPECT_EQ(value, before.at(key))
                << key << " after a restart at level " << PlayerLevel() << ": " << Differences(before.at(key), value);
        ExpectBoardsWhole();
    }

    /// A tile's cover is found again from the places of the tiles on the board, and those that have left keep what
    /// they last had. Only a save of the level writes the time spent on it, and a kill may take the last second away.
    static void LeaveOutDerived(Json& board, bool killed) {
        for (Json& tile : board.at("Tiles"))
            tile.erase("TopBlockers");
        if (killed)
            board.erase("TimeSpent");
    }

    /// Where two values part, as paths into them.
    static std::string Differences(const Json& before, const Json& after, const std::string& path = "") {
        if (before.is_object() && after.is_object()) {
            std::string found;
            for (const auto& [key, value] : before.items())
                if (!after.contains(key) || after.at(key) != value)
                    found += after.contains(key) ? Differences(value, after.at(key), path + "/" + key)
                                                 : path + "/" + key + " gone; ";
            return found;
        }
        if (before.is_array() && after.is_array() && before.size() == after.size()) {
            std::string found;
            for (std::size_t i = 0; i < before.size(); ++i)
                if (before[i] != after[i])
                    found += Differences(before[i], after[i], path + "/" + std::to_string(i));
            return found;
        }
        return fmt::format("{} {} became {}; ", path, before.dump(), after.dump());
    }

    /// Each saved board holds every tile once, its tank's slots apart, and lacks only whole matches.
    void ExpectBoardsWhole() {
        for (const char* key : kBoardKeys) {
            const Json board = Json::parse(driver->Get(key));
            std::set<int> ids, slots;
            std::map<std::pair<int, int>, int> left;
            for (const Json& tile : board.at("Tiles")) {
                EXPECT_TRUE(ids.insert(tile.at("_id").get<int>()).second) << key << " tile " << tile.at("_id");
                const auto location = static_cast<TileLocation>(tile.at("_location").get<int>());
                if (location == TileLocation::Tank) {
                    EXPECT_TRUE(slots.insert(tile.at("_tankPosition").get<int>()).second) << key;
                }
                const auto type = static_cast<TileType>(tile.at("_type").get<int>());
                const bool matches = tile.at("_tileEffect") != static_cast<int>(TileEffect::FloatingItem);
                if (matches && (location == TileLocation::Board || location == TileLocation::Tank))
                    ++left[{static_cast<int>(type),
                            IsSpecialType(type) || IsFeatureType(type) ? 0 : tile.at("_value").get<int>()}];
            }
            if (!slots.empty()) {
                EXPECT_LT(*slots.rbegin(), board.at("MaxTilesInTank").get<int>()) << key;
            }
            for (const auto& [face, count] : left)
                EXPECT_EQ(count % kMatchSize, 0)
                    << key << " has " << count << " tiles of the face " << face.first << "/" << face.second;
        }
    }

    // ---- looking

    std::string Screen() {
        if (GetGame().services.store.IsCoveringGame())
            return "store";
        if (GetGame().services.adNetwork.IsCoveringGame())
            return "ad";
        return StateName();
    }

    void Trace() {
        if (!Tracing())
            return;
        std::vector<std::string> names;
        for (const ReachableControl& control : driver->Controls())
            names.push_back(control.name);
        const std::string screen = Screen();
        if (screen == lastScreen && names == lastControls)
            return;
        lastScreen = screen;
        lastControls = names;
        std::cerr << fmt::format("[{}] {}: {}\n", PlayerLevel(), screen, fmt::join(names, " "));
    }

    int Stock(PowerUps powerUp) { return GetGame().powerUps.handler.GetResource(powerUp).Value(); }

    // ---- acting

    /// One look at the screen and what a player does about it.
    void Step() {
        Trace();
        const std::string screen = Screen();
        if (screen == "store") {
            Press("close");
        } else if (screen == "ad") {
            // To its end, for the reward.
            CanTap("next") ? Press("next") : driver->Wait(500ms);
        } else if (screen == "Game") {
            if (GetGameplay().inputs.GameplayBlocked())
                driver->Wait(100ms);
            else
                PlayTurn();
        } else if (screen == "NoMoves") {
            TakeNoMovesOffer();
        } else if (screen == "Grove" && CanTap("spend")) {
            HoldControl("spend", 2s);
        } else if (std::ranges::count(kOffers, screen) > 0 && CanTap("close")) {
            Press("close");
        } else if (screen == "Home" && !goal.empty() && CanTap(goal)) {
            Press(goal);
        } else if (screen == "Win" && !goal.empty() && !IsGoalBoard() && CanTap("close")) {
            Press("close");
        } else if ((screen == "Daily" || screen == "Adventure") &&
                   goal != (screen == "Daily" ? "daily" : "adventure")) {
            driver->Back();
            driver->Wait(0.4s);
        } else {
            TakeTheWayOn();
        }
    }

    void TakeTheWayOn() {
        for (const char* name : {"next", "close"})
            if (CanTap(name)) {
                Press(name);
                return;
            }
        driver->Wait(200ms);
    }

    /// Until it holds, or fails the test after that many steps. After such a failure it does nothing.
    void PlayUntil(std::string_view what, const std::function<bool()>& condition, int steps = 4000) {
        for (int step = 0; !HasFatalFailure() && !condition(); ++step) {
            ASSERT_LT(step, steps) << "the player never got to " << what << ", and is on " << Screen();
            Step();
        }
    }

    void PlayLevelsTo(int level) {
        PlayUntil(fmt::format("level {}", level), [&] { return PlayerLevel() >= level && Screen() == "Win"; });
        TraceTime();
    }

    void HoldControl(std::string_view name, Elapsed span) {
        const std::vector<ReachableControl> controls = driver->Controls();
        const Vec2 place = std::ranges::find(controls, name, &ReachableControl::name)->position;
        driver->MoveFinger(0, Driver::FingerAction::Down, place);
        driver->Wait(span);
        driver->MoveFinger(0, Driver::FingerAction::Up, place);
    }

    // ---- in a level

    /// Free tiles that take a tap. In a lesson only the lifted ones do.
    TileList FreeTiles() {
        return TileUtils::Where(Board().BoardTiles(), [](const TileData& tile) {
            return tile.IsInteractable() && tile.IsClickable() && !tile.IsFrozen();
        });
    }

    /// What the player sets out to take: all that the hint shows, as the hint power-up would light it.
    void Plan() {
        plan.clear();
        for (const TileData* tile : Board().HintMove(false, Board().Seed, false))
            plan.push_back(tile->ID());
    }

    /// Without a hint to follow: one that completes a match in the tank, then one whose face the free tiles can make
    /// up, then any.
    TileList Fallback() {
        TileList free = FreeTiles();
        const TileList tank = Board().TankTiles();
        const auto alike = [](const TileList& tiles, const TileData& tile) {
            return std::ranges::count_if(tiles,
                                         [&](const TileData* other) { return BoardData::CanMatchTiles(tile, *other); });
        };
        std::ranges::stable_sort(free, std::greater<>(), [&](const TileData* tile) {
            return std::pair(alike(tank, *tile) + alike(free, *tile) >= kMatchSize, alike(tank, *tile));
        });
        return free;
    }

    /// A player who does not look ahead: tiles of faces that the tank lacks first.
    TileList Careless() {
        TileList free = FreeTiles();
        const TileList tank = Board().TankTiles();
        std::ranges::stable_sort(free, {}, [&](const TileData* tile) {
            return std::ranges::count_if(
                tank, [&](const TileData* other) { return BoardData::CanMatchTiles(*tile, *other); });
        });
        return free;
    }

    /// The next tile of the plan that can be taken, making a new plan when the old one is spent.
    TileList Candidates() {
        const auto planned = [&] {
            TileList tiles;
            const TileList free = FreeTiles();
            for (const int id : plan)
                if (TileData* tile = Board().GetTile(id); std::ranges::count(free, tile) > 0)
                    tiles.push_back(tile);
            return tiles;
        };
        TileList tiles = planned();
        if (tiles.empty()) {
            Plan();
            tiles = planned();
        }
        for (TileData* tile : Fallback())
            if (std::ranges::count(tiles, tile) == 0)
                tiles.push_back(tile);
        return tiles;
    }

    /// When the tank has no room for what the plan still needs, the last of which makes a match.
    bool IsStuck(const TileList& candidates) {
        const auto planned = std::ranges::count_if(plan, [&](int id) {
            const TileData* tile = Board().GetTile(id);
            return tile && tile->IsOnBoard();
        });
        if (planned > 0)
            return planned > Board().TankSpaceLeft();
        const TileList tank = Board().TankTiles();
        const bool completes = !candidates.empty() && std::ranges::count_if(tank, [&](const TileData* tile) {
                                                          return BoardData::CanMatchTiles(*tile, *candidates.front());
                                                      }) == kMatchSize - 1;
        return Board().TankSpaceLeft() <= 1 && !completes;
    }

    void PlayTurn() {
        const TileList candidates = isCareless ? Careless() : Candidates();
        if (!isCareless && IsStuck(candidates) && UsePowerUp())
            return;
        for (const TileData* tile : candidates) {
            try {
                driver->TapTile(tile->ID());
            } catch (const CommandError&) {
                continue;
            }
            if (!tile->IsOnBoard()) {
                WaitForTiles();
                return;
            }
            if (Screen() != "Game" || GetGameplay().inputs.GameplayBlocked())
                return;
        }
        driver->Wait(200ms);
    }

    /// The one that helps most of those in stock, and one between two matches: the next waits to see what this did.
    bool UsePowerUp() {
        const std::string moment = fmt::format("{} {} {}", Board().Id, Board().Attempt, Board().StockTiles().size());
        if (moment == lastPowerUpMoment)
            return false;
        for (const PowerUps powerUp : {PowerUps::Bomb, PowerUps::Extra_Slot, PowerUps::Shuffle, PowerUps::Undo})
            if (const std::string name(KeyOf(powerUp)); Stock(powerUp) > 0 && CanTap(name)) {
                if (Tracing())
                    std::cerr << "  uses " << name << "\n";
                Press(name);
                driver->Wait(1s);
                plan.clear();
                lastPowerUpMoment = moment;
                return true;
            }
        return false;
    }

    /// An offer that plays on, once in a game; else the level again.
    void TakeNoMovesOffer() {
        driver->Wait(1s);
        const std::string game = fmt::format("{} {}", Board().Id, Board().Attempt);
        for (const char* name : {"bomb", "shuffle"})
            if (game != lastOfferGame && CanTap(name)) {
                Press(name);
                lastOfferGame = game;
                plan.clear();
                return;
            }
        if (CanTap("restart"))
            Press("restart");
        else
            TakeTheWayOn();
    }

    /// Whether the level in play is one the goal asks for.
    bool IsGoalBoard() {
        return (goal == "daily" && Board().IsDailyChallengeGame()) ||
               (goal == "adventure" && Board().IsAdventureGame());
    }

    const HarmonyGroveData& Grove() { return GetGame().grove.handler.Data(); }

    bool IsMidLevel(std::size_t moves) {
        return Screen() == "Game" && Board().IsProgressionGame() && Board().Moves.size() >= moves &&
               !GetGameplay().inputs.GameplayBlocked();
    }

    /// Plays carelessly until the tank fills, takes what the no-moves screen offers, and once the level is lost
    /// begins it again, with care.
    void LoseALevelAndTryAgain() {
        const int attempt = Board().Attempt;
        const std::string id = Board().Id;
        isCareless = true;
        PlayUntil("a level lost", [&] { return Screen() == "NoMoves"; });
        PlayUntil("the level again",
                  [&] { return Screen() == "Game" && Board().Id == id && Board().Attempt > attempt; });
        isCareless = false;
        EXPECT_GT(std::stoi(driver->Get("NoMoves_ShownCount")), 0);
    }

    void PlayTheDailyLevel() {
        const CalendarDate today = dates::Today();
        goal = "daily";
        PlayUntil("today's daily level won", [&] { return GetGame().daily.handler.IsCompleted(today); });
        goal.clear();
    }

    /// When it is next offered, with a tap on the offer and one on the store's own screen.
    void BuyTheStarterPack() {
        PlayUntil("the starter pack's offer", [this] { return Screen() == "StarterPack" && CanTap("next"); });
        const int hints = Stock(PowerUps::Hint);
        Press("next");
        Await("the store", [this] { return Screen() == "store"; });
        driver->Wait(0.5s);
        Press("next");
        Await("the purchase", [this] { return Screen() != "store" && Screen() != "StarterPack"; });
        EXPECT_FALSE(GetGame().starterPack.handler.IsAvailable());
        EXPECT_GT(Stock(PowerUps::Hint), hints);
    }

    void PlayAnAdventureLevel() {
        const int reached = GetGame().adventures.system.Event().MaxReachedLevel;
        goal = "adventure";
        PlayUntil("an adventure level won",
                  [&] { return GetGame().adventures.system.Event().MaxReachedLevel > reached && Screen() == "Win"; });
        goal.clear();
    }

    void TraceTime() {
        if (Tracing())
            std::cerr << "after " << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
                      << " s\n";
    }

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::vector<int> plan;
    std::string lastPowerUpMoment;
    std::string lastOfferGame;
    bool isCareless = false;
    /// The feature the player is heading for, by the name of its way in at home; none for the next level.
    std::string goal;
    std::string lastScreen;
    std::vector<std::string> lastControls;
    const Owner listener;
};

TEST_F(PlayerSoakTest, TapsThroughThirtyLevelsAndEachFeatureAsItOpens) {
    Begin();
    PlayLevelsTo(3);
    QuitAndStart();
    PlayLevelsTo(6);
    PlayUntil("a level under way", [this] { return IsMidLevel(4); });
    KillAndStart();
    // The garden opens at level 8, and its first upgrade is due at once.
    PlayLevelsTo(9);
    EXPECT_GT(Grove().TotalTilesSpent, 0);
    PlayUntil("the next level", [this] { return IsMidLevel(0); });
    LoseALevelAndTryAgain();
    PlayLevelsTo(12);
    QuitAndStart();
    PlayTheDailyLevel();
    BuyTheStarterPack();
    PlayLevelsTo(16);
    QuitAndStart();
    PlayLevelsTo(18);
    PlayUntil("a level under way", [this] { return IsMidLevel(6); });
    KillAndStart();
    PlayLevelsTo(20);
    EXPECT_GT(GetGame().wisdom.handler.TotalTilesCollected(), 0);
    EXPECT_FALSE(Grove().CompletedExpansions.empty());
    QuitAndStart();
    PlayAnAdventureLevel();
    // The race is offered after level 22, and joined.
    PlayLevelsTo(23);
    PlayUntil("a level under way", [this] { return IsMidLevel(5); });
    KillAndStart();
    PlayLevelsTo(27);
    QuitAndStart();
    PlayLevelsTo(30);
    QuitAndStart();
    const RiverRaceData& race = GetGame().riverRace.system.Data();
    ASSERT_TRUE(race.HasEvent());
    // Seven levels in a row took the player first to the end, and the prize was claimed as its screen closed.
    EXPECT_EQ(race.ActiveEvent().LocalPlayer().CompletedLevels, race.ActiveEvent().Levels);
    EXPECT_TRUE(race.ActiveEvent().RewardsClaimed);
}

} // namespace
} // namespace zolvane
