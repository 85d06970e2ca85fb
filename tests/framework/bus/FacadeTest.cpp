/*
 * Pins down how the bus delivers commands and events. Receivers join as subsystems that note what
 * they hear in one shared list, so the order of its entries shows the order of delivery. Events go
 * to callbacks tied to an owner, whose lifetime ends the subscription.
 */
#include "support/FrameworkTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

struct TestCommands {
    static constexpr Command<TestCommands, void(int)> Tell{"Tell"};
    static constexpr Command<TestCommands, int()> Ask{"Ask"};
    static constexpr Command<TestCommands, void()> Unknown{"Unknown"};
};

constexpr Event<int> kEvent{};

class FacadeTest : public FrameworkTest {
protected:
    void AddReceiver(int id) {
        Subsystem subsystem;
        subsystem.Serve(TestCommands::Tell, [this, id](int value) { heard.push_back(id + value); });
        subsystem.Serve(TestCommands::Ask, [id] { return id; });
        bus.AddSystem(std::move(subsystem));
    }

    std::vector<int> heard;
    const std::function<void(int)> hear = [this](int value) { heard.push_back(value); };
};

TEST_F(FacadeTest, RoutesByGroupNewestFirst) {
    // With no receiver, a command without a result is dropped quietly, while one that must return
    // a value throws.
    bus.Execute(TestCommands::Tell, 1);
    EXPECT_THROW(bus.Execute(TestCommands::Ask), CommandHasNoHandler);

    AddReceiver(10);
    AddReceiver(20);
    bus.Execute(TestCommands::Tell, 2);

    // The newer receiver hears first: 20 + 2, then 10 + 2.
    EXPECT_THAT(heard, ElementsAre(22, 12));
    EXPECT_EQ(bus.Execute(TestCommands::Ask), 20);
    EXPECT_THROW(bus.Execute(TestCommands::Unknown), CommandNotSupported);
}

TEST_F(FacadeTest, ALazyCommandIsAnsweredOnceAndOnlyToALivingHolder) {
    bus.ExecuteLazy(TestCommands::Ask, owner, hear);
    // The temporary owner dies at the end of this statement, so its callback must not run later.
    bus.ExecuteLazy(TestCommands::Ask, Owner(), hear);
    AddReceiver(10);
    AddReceiver(20);

    EXPECT_THAT(heard, ElementsAre(10));
}

TEST_F(FacadeTest, LateSubscribersCatchUpAsTheyAsked) {
    // History replays all past values to a lasting subscriber, but a single use is spent on the
    // latest one, 2.
    const std::pair<SubscriptionOptions, std::vector<int>> cases[] = {
        {{}, {3, 4}},
        {{.singleUse = true}, {3}},
        {{.history = true}, {1, 2, 3, 4}},
        {{.singleUse = true, .history = true}, {2}},
    };
    for (const auto& [options, expected] : cases) {
        Facade fresh;
        fresh.Notify(kEvent, 1);
        fresh.Notify(kEvent, 2);
        fresh.AddSubscriber(kEvent, owner, hear, options);
        fresh.Notify(kEvent, 3);
        fresh.Notify(kEvent, 4);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(FacadeTest, ASingleUseSubscriptionMadeInsideACallbackFiresOnce) {
    const auto subscribe = [&] { bus.AddSubscriber(kEvent, owner, hear, {.singleUse = true}); };
    // The inner subscription is made while 1 is being delivered, so it starts with 2 and is used
    // up before 3.
    bus.AddSubscriber(kEvent, owner, subscribe, {.singleUse = true});

    for (int value : {1, 2, 3})
        bus.Notify(kEvent, value);

    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(FacadeTest, RemovalInsideACallbackSparesTheNotificationUnderWayButDestructionDoesNot) {
    auto doomed = std::make_unique<Owner>();
    // Must be subscribed first, so that it runs before the two callbacks whose fate it decides.
    bus.AddSubscriber(kEvent, owner, [&] {
        bus.RemoveSubscribers(kEvent, owner);
        doomed.reset();
    });
    bus.AddSubscriber(kEvent, owner, hear);
    bus.AddSubscriber(kEvent, *doomed, hear);

    bus.Notify(kEvent, 1);
    bus.Notify(kEvent, 2);

    EXPECT_THAT(heard, ElementsAre(1));
}

} // namespace

} // namespace zolvane
