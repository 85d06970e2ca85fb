/*
 * Checks which subscribers a Signal calls after removals, and that it stands being changed while
 * it is raised. Counter counts the calls it gets; a member without parameters can be subscribed to
 * a signal that carries a value.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

struct Counter : Owner {
    void Add(int amount) { sum += amount; }
    void Count() { ++calls; }
    int sum = 0;
    int calls = 0;
};

TEST(SignalTest, RemovesOneSubscriptionOfOneMemberOfOneObject) {
    Signal<int> signal;
    Counter first;
    Counter second;
    signal.Subscribe(&first, &Counter::Add);
    signal.Subscribe(&first, &Counter::Add);
    signal.Subscribe(&first, &Counter::Count);
    signal.Subscribe(&second, &Counter::Add);
    // Add is subscribed twice and one removal takes away one of them, so a single 5 arrives.
    // Removing Count from second, which never subscribed it, changes nothing.
    signal.Unsubscribe(&first, &Counter::Add);
    signal.Unsubscribe(&second, &Counter::Count);
    signal.Invoke(5);
    EXPECT_EQ(first.sum, 5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.sum, 5);
}

TEST(SignalTest, SurvivesAnyChangeWhileItIsRaised) {
    auto signal = std::make_unique<Signal<int>>();
    auto destroyed = std::make_unique<Counter>();
    Counter removed;
    Counter added;
    Counter kept;
    // This handler runs first and then destroys a later subscriber, removes one, adds one and
    // destroys the signal itself. The raise must still reach kept, which is last, and call none of
    // the others.
    signal->Subscribe(kept, [&](int) {
        destroyed.reset();
        signal->Unsubscribe(&removed, &Counter::Count);
        signal->Subscribe(&added, &Counter::Count);
        signal.reset();
    });
    for (Counter* counter : {destroyed.get(), &removed, &kept})
        signal->Subscribe(counter, &Counter::Count);
    signal->Invoke(1);
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(added.calls, 0);
    EXPECT_EQ(kept.calls, 1);
}

} // namespace
} // namespace zolvane
