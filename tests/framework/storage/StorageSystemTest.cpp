/*
 * Plays a saved game through simulated restarts. One Preferences store outlives a chain of Session
 * objects, each building its variables afresh and loading them through StorageSystem::Initialize,
 * so progress passes from run to run only through that store. Tests either call Restart for an
 * ordinary start or build a Session by hand when something must happen before loading, such as an
 * early save or file damage.
 */
#include "engine/storage/Preferences.h"
#include "framework/conditions/Condition_IsFirstGame.h"
#include "framework/items/Resource.h"
#include "support/Files.h"
#include "support/FrameworkTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

/// What one run of the game builds on a store.
struct Session {
    // Members are built in declaration order, so level exists before storage takes it, and storage
    // before isFirstGame does.
    explicit Session(Preferences& preferences) : data(preferences), storage(preferences, data, level) {
        data.Add(level, days, hints);
    }

    IntVariable level{"level"};
    DictionaryVariable_LongInt days{"days"};
    Resource hints{"hints", "hint", 3};
    QuillmoreGameData data;
    StorageSystem storage;
    Condition_IsFirstGame isFirstGame{storage};
};

class StorageSystemTest : public FrameworkTest {
protected:
    Session& Restart() {
        // emplace destroys the previous session before it builds the next, so references from an
        // earlier Restart dangle from here on.
        _session.emplace(preferences).storage.Initialize();
        RunFrame();
        return *_session;
    }

    // Declared before _session, so it is destroyed after the session that refers to it.
    Preferences preferences;

private:
    std::optional<Session> _session;
};

TEST_F(StorageSystemTest, OnlyTheFirstRunIsAFirstGameEvenIfItSavedNothing) {
    EXPECT_TRUE(Restart().isFirstGame.IsValid());
    EXPECT_FALSE(Restart().isFirstGame.IsValid());

    preferences.DeleteAll();
    // A store with a foreign key counts as an existing game though none of this session's keys are
    // there. The untouched hints are then written with their default, 3, unlike after a true first
    // start.
    preferences.SetString("Coins", "5");
    EXPECT_FALSE(Restart().isFirstGame.IsValid());
    EXPECT_EQ(preferences.GetString("hints"), "3");
}

TEST_F(StorageSystemTest, ChangesAreSavedWithinAFrameEvenWhileTheGameIsHeld) {
    Session& first = Restart();
    runtime.GameTimeline().Hold();
    first.level.SetValue(4);
    // Edit changes the map through a reference, and SetDirty then marks the change for saving.
    first.days.Edit()[20000] = 2;
    first.days.SetDirty();
    RunFrame();

    const Session& second = Restart();
    EXPECT_EQ(second.level.Value(), 4);
    EXPECT_EQ(second.days.Value().at(20000), 2);
    EXPECT_FALSE(preferences.HasKey("hints"));
}

TEST_F(StorageSystemTest, NeitherAnEarlySaveNorAnUnreadableTextCostsProgress) {
    preferences.SetString("usePlayerPrefs", "true");
    preferences.SetString("level", "40");
    preferences.SetString("days", "{\"1\":");
    preferences.SetString("hints", "9");
    Session session(preferences);

    // Writes 0 and forces a save before loading. Neither may replace the stored 40.
    session.level.SetValue(0);
    session.data.ForceSave();
    session.storage.Initialize();
    RunFrames(2);

    EXPECT_EQ(session.level.Value(), 40);
    EXPECT_EQ(session.hints.Value(), 9);
    // The broken text is logged once and stays in the store as it was, while the hints after it
    // still load.
    EXPECT_EQ(preferences.GetString("days"), "{\"1\":");
    EXPECT_EQ(Logged().size(), 1u);
}

TEST_F(StorageSystemTest, ADamagedSaveThatLostItsMarkerStillHoldsTheGame) {
    constexpr std::size_t kPageSize = 4096;
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
    {
        Preferences saved(folder.Path());
        saved.SetString("usePlayerPrefs", "true");
        saved.SetString("level", "19");
        ASSERT_TRUE(saved.Flush());
    }
    // The table's leaf is its second page, and its index the third. The marker's key is garbled on the leaf and the
    // index is lost, so the damage is found and the marker is not.
    std::string content = ReadFile(file);
    // The search starts past the first page. A failed search gives npos, the largest size_t, so
    // the assertion below catches that too.
    const std::size_t marker = content.find("usePlayerPrefs", kPageSize);
    ASSERT_LT(marker, 2 * kPageSize);
    // Both edits keep the file's length, so no other byte moves.
    content[marker] = 'X';
    content.replace(2 * kPageSize, kPageSize, kPageSize, '\0');
    WriteFile(file, content);
    {
        // Stopped before its storage loaded, and so before anything was saved: the next start finds the damage again.
        const Preferences stopped(folder.Path());
        ASSERT_TRUE(stopped.WasSalvaged());
    }

    Preferences salvaged(folder.Path());
    ASSERT_TRUE(salvaged.WasSalvaged());
    Session session(salvaged);
    session.storage.Initialize();
    RunFrame();
    EXPECT_EQ(session.level.Value(), 19);
    EXPECT_FALSE(session.isFirstGame.IsValid());
}

TEST_F(StorageSystemTest, AResourceReportsWhatItGainsAndSpends) {
    Session& session = Restart();
    bus.AddSystem(*session.storage.CreateSubsystem());
    session.level.SetValue(6);

    // From 3, the award gives 5. Spending 6 is refused and sends no event, and spending 5 leaves
    // 0.
    session.hints.Award(2, "chest");
    EXPECT_FALSE(session.hints.TrySpend(6, "use"));
    EXPECT_TRUE(session.hints.TrySpend(5, "use"));
    RunFrame();

    const auto report = [](int balance, int amount, int before, const char* source) {
        return Parameters{{"currency", "hint"},         {"balance", balance}, {"amount", amount},
                          {"pre_sink_balance", before}, {"source", source},   {"level", 6}};
    };
    EXPECT_THAT(Sent("resource_source"), ElementsAre(report(5, 2, 3, "chest")));
    EXPECT_THAT(Sent("resource_sink"), ElementsAre(report(0, 5, 5, "use")));

    // The balance is 0 here, so the first award reaches INT_MAX exactly and the second must
    // saturate instead of wrapping.
    session.hints.Award(INT_MAX, "chest");
    session.hints.Award(1, "chest");
    EXPECT_EQ(session.hints.Value(), INT_MAX);
}

} // namespace

} // namespace zolvane
