/*
 * Exercises the game variables: when listeners run, how stored texts are read, and how holds and
 * timers end. Writes are announced in a later pass, so tests run a frame before looking at what
 * listeners saw, unless they force the announcement. Stored texts go straight into
 * Serialized_Load, without a store behind them.
 */
#include "framework/variables/Variables.h"

#include "framework/items/ItemEntry.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/variables/LanguageVariable.h"
#include "framework/variables/ScopedProcess.h"
#include "framework/variables/TimerWithOffsetVariable.h"
#include "support/FrameworkTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using VariablesTest = FrameworkTest;

TEST_F(VariablesTest, ListenersRunInTheNextPassOncePerWriteAndSeeTheLatestValue) {
    IntVariable level("level");
    std::vector<int> seen;
    level.Subscribe(owner, [&] { seen.push_back(level.Value()); });

    for (int value : {1, 2, 2})
        level.SetValue(value);
    EXPECT_TRUE(seen.empty());
    RunFrame();
    // Three writes give three calls, the repeated 2 included, and each reads the value as it
    // stands when the pass runs.
    EXPECT_THAT(seen, ElementsAre(2, 2, 2));

    // ForceSerialize announces the edit at once, with no frame in between.
    level.Edit() = 5;
    level.ForceSerialize();
    EXPECT_EQ(seen.back(), 5);
}

TEST_F(VariablesTest, StoredTextsReadAsTheirValueOrFallBack) {
    IntVariable number("number", 7);
    // The defaults differ from the fallbacks: a bad number reads as 0, not 7, and a flag text of 1
    // as False, not true. Neither counts as an error, while an impossible date, an unknown
    // language or a malformed reward does.
    BoolVariable flag("flag", true);
    DateTimeVariable date("date");
    ListVariable_String list("list");
    LanguageVariable language("language");
    ItemEntryArrayVariable reward("reward", {{{"hint", 1}}});
    const std::string defaultReward = R"({"itemEntries":[{"item":"hint","amount":1,"id":0}]})";
    const struct {
        Variable& variable;
        std::string stored;
        std::string readsAs;
        bool isError = false;
    } cases[] = {
        {number, "-12", "-12"},
        {number, "12x", "0"},
        {number, "99999999999", "0"},
        {flag, "true", "True"},
        {flag, "1", "False"},
        {date, "02/29/2028 23:05:09", "02/29/2028 23:05:09"},
        {date, "02/29/2027 23:05:09", "01/01/1970 00:00:00", true},
        {list, "x,,y", "x,y,"},
        {language, "Arabic", "Arabic"},
        {language, "Elvish", "English", true},
        {reward, "{}", R"({"itemEntries":[]})"},
        {reward, R"({"itemEntries":[{"item":"undo"},{"amount":"x"}]})", defaultReward, true},
        {reward, "", defaultReward, true},
    };
    for (const auto& each : cases) {
        const std::size_t errors = Logged().size();
        // Marked dirty first, so the last check proves that loading clears the mark.
        each.variable.SetDirty();
        each.variable.Serialized_Load(each.stored);
        EXPECT_EQ(each.variable.DisplayValue(), each.readsAs) << each.stored;
        EXPECT_EQ(Logged().size() > errors, each.isError) << each.stored;
        EXPECT_FALSE(each.variable.IsDirty());
    }
}

TEST_F(VariablesTest, ProcessesAreConsumedOldestFirst) {
    ProcessesVariable blocker;
    int changes = 0;
    blocker.OnProcessesChanged.Subscribe(owner, [&] { ++changes; });
    // Entries hold 3 and 1. Removing 2 leaves 1 and 1, and the next two removals empty them in
    // turn.
    blocker.AddProcess("deal", 3);
    blocker.AddProcess("deal");

    blocker.RemoveProcess("other");
    blocker.RemoveProcess("deal", 2);
    blocker.RemoveProcess("deal");
    EXPECT_FALSE(blocker.IsEmpty());
    blocker.RemoveProcess("deal");

    EXPECT_TRUE(blocker.IsEmpty());
    // Two additions and three removals. Removing the unknown name raises nothing.
    EXPECT_EQ(changes, 5);
}

TEST_F(VariablesTest, AScopedOrOverdueHoldReleasesOnlyItself) {
    ProcessesVariable blocker;
    {
        const ScopedProcess cleared(blocker, "deal");
        // Takes away the scoped hold's own process, and then an unrelated one is added under the
        // same name. At the end of the scope, cleared must leave that one alone.
        blocker.RemoveProcess("deal", ProcessesVariable::kAll);
        blocker.AddProcess("deal");
        const ScopedProcess held(blocker, "hint");
    }
    // These two carry a time limit of one second. Once overdue they are dropped with an error,
    // while the earlier deal without a limit stays.
    blocker.AddProcess("deal", 1, 1s);
    blocker.AddProcess("bomb", 1, 1s);
    RunFor(1.1s);

    EXPECT_THAT(blocker.Names(), ElementsAre("deal"));
    EXPECT_THAT(Logged().back(), HasSubstr("Process 'bomb' still exists"));
}

TEST_F(VariablesTest, ATimerExpiresOnceByTickOrByOffset) {
    TimerWithOffsetVariable timer("timer");
    int expiries = 0;
    timer.OnExpired.Subscribe(owner, [&] { ++expiries; });
    const std::int64_t now = DateTimeExtensions::ToTimestamp(timer.Now());

    // The window is already over when the timer starts, and three seconds of ticks still give a
    // single expiry.
    timer.SetStartAndEndTime(now - 20, now - 10);
    timer.Start();
    RunFor(3s);
    EXPECT_EQ(expiries, 1);

    timer.SetStartAndEndTime(now, now + 2 * 86400);
    const auto remaining = timer.GetRemainingTime();
    timer.SetTimeOffset({.d = 1});
    // Exact, because no simulated time passes between the two readings.
    EXPECT_EQ(timer.GetRemainingTime(), remaining - 24h);
    EXPECT_FALSE(timer.Expired());
    // The offset now covers the whole two-day window, so the timer expires inside this call,
    // without a tick.
    timer.SetTimeOffset({.d = 2});
    EXPECT_EQ(expiries, 2);

    // The latest possible end with the most negative day offset: plain 64-bit arithmetic would
    // overflow here, and the remaining time must stay positive.
    timer.Serialized_Load(R"({"endTimestamp":9223372036854775807,"timeOffset":{"d":-2147483648}})");
    EXPECT_GT(timer.GetRemainingTime(), 0s);
}

} // namespace

} // namespace zolvane
