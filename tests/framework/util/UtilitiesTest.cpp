/*
 * Tests small helpers at their limits: conversions, random picks, the object pool and owner-bound
 * promises.
 */
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/GenericPromise.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MathExtensions.h"
#include "framework/util/ObjectPool.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

using UtilitiesTest = RuntimeTest;

TEST_F(UtilitiesTest, ConversionsHoldAtTheirEdges) {
    // Channels are clamped to 0..1 and scaled by 255, so 0.2 gives 51, which is 33 in hex.
    EXPECT_EQ(ColorExtensions::ToRGBHex({2, -1, 0.2f}), "#FF0033");
    // Ties round to the even number, too large a value saturates and NaN gives 0.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {-0.6f, -1}, {1e30f, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(FloatExtensions::ToInt(value), rounded) << value;
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(kMinDateTime), 0);
    // The 999 ms are cut off, not rounded up.
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTimeExtensions::ToDateTime(86400) + 999ms), 86400);
    EXPECT_EQ(DateTimeExtensions::ToDateTime(INT64_MIN), kMinDateTime);
}

TEST_F(UtilitiesTest, PicksAndShufflesReachEveryOutcome) {
    const std::vector items{1, 2, 3};
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    // With even odds, 200 shuffles miss one of the six orders about once in 10^15 runs.
    for (int draw = 0; draw < 200; ++draw) {
        picks.insert(ListExtensions::Random(items));
        orders.insert(EnumerableExtensions::Shuffle(items));
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(orders.size(), 6u);

    // An empty list gives a default value and one warning.
    EXPECT_EQ(ListExtensions::Random(std::vector<int>()), 0);
    EXPECT_EQ(Logged(LogSeverity::Warning).size(), 1u);
}

TEST_F(UtilitiesTest, APoolReusesBeforeItGrowsAndNeverHandsOutAnObjectTwice) {
    struct Spark {
        void SetActive(bool isActive) { active = isActive; }
        bool active = true;
    };
    // A deque keeps references to its elements valid as it grows at the end.
    std::deque<Spark> parent;
    ObjectPool<Spark> pool([&]() -> Spark& { return parent.emplace_back(); }, 2);
    pool.Initialize(1);

    Spark& first = pool.GetObject();
    pool.InsertObject(first);
    // The second return is ignored. The next GetObject gives first back, and the one after finds
    // the pool empty and adds two, making three in all.
    pool.InsertObject(first);

    EXPECT_FALSE(first.active);
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_NE(&pool.GetObject(), &first);
    EXPECT_EQ(parent.size(), 3u);
}

TEST_F(UtilitiesTest, APromiseLapsesWithItsOwner) {
    GenericPromise<int> promise;
    promise.Set(owner, [] { return 7; });
    EXPECT_EQ(promise.Get(), 7);

    // The temporary owner is gone after this statement, and the promise with it.
    promise.Set(Owner(), [] { return 8; });
    EXPECT_FALSE(promise.IsInitialized());
}

} // namespace

} // namespace zolvane
