/*
 * Wraps events and exceptions into bus commands that run once something serves them. Without a bus
 * they are dropped.
 */
#include "framework/analytics/CustomAnalyticsShortcuts.h"

#include "engine/core/Diagnostics.h"
#include "framework/analytics/AnalyticsCommands.h"
#include "framework/bus/Facade.h"

namespace zolvane {
namespace {

template <typename Command, typename... Args>
void Send(const Command& command, Args... args) {
    if (!Facade::Exists())
        return;
    Facade& bus = Facade::Instance();
    // The closure may run after the caller has returned, so it owns the arguments. The command is
    // captured by reference and must therefore be a lasting constant.
    bus.WhenServed(command, [&bus, &command, ... args = std::move(args)] { bus.Execute(command, args...); });
}

} // namespace

void CustomAnalyticsShortcuts::LogEvent(std::string name, Parameters parameters) {
    Send(CustomAnalyticsCommands::LogEvent, std::move(name), std::move(parameters));
}

void CustomAnalyticsShortcuts::LogException(const std::exception& exception, std::string extraText) {
    Send(CustomAnalyticsCommands::LogException,
         ExceptionReport{TypeName(typeid(exception)), exception.what(), std::move(extraText)});
}

} // namespace zolvane
