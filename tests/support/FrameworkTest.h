#pragma once

#include "framework/analytics/AnalyticsCommands.h"
#include "framework/bus/Facade.h"
#include "framework/systems/Dispatcher.h"
#include "framework/systems/TimeUpdater.h"
#include "support/RuntimeTest.h"

namespace zolvane {

struct SentEvent {
    std::string name;
    Parameters parameters;
};

/// A fixture with the dispatcher, the bus and the time updater, which keeps the analytics events that are sent.
class FrameworkTest : public RuntimeTest {
protected:
    FrameworkTest() {
        Subsystem analytics;
        analytics.Serve(CustomAnalyticsCommands::LogEvent, [this](const std::string& name, const Parameters& values) {
            sentEvents.push_back({name, values});
        });
        analytics.Serve(CustomAnalyticsCommands::LogException, [](const ExceptionReport&) {});
        bus.AddSystem(std::move(analytics));
    }

    void RunFrame() override {
        dispatcher.Update();
        RuntimeTest::RunFrame();
    }

    /// The parameters of each event of that name.
    std::vector<Parameters> Sent(std::string_view name) const {
        std::vector<Parameters> found;
        for (const SentEvent& event : sentEvents)
            if (event.name == name)
                found.push_back(event.parameters);
        return found;
    }

    std::vector<SentEvent> sentEvents;
    Dispatcher dispatcher;
    Facade bus;
    TimeUpdater timeUpdater;
};

} // namespace zolvane
