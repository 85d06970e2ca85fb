#pragma once

#include "framework/analytics/Parameter.h"

#include <exception>

namespace zolvane {

/// What is sent before the analytics system is up waits for it, in order.
namespace CustomAnalyticsShortcuts {

/// `LogEvent("level_end", {{"level", 3}, {"won", true}})`
void LogEvent(std::string name, Parameters parameters = {});
void LogException(const std::exception& exception, std::string extraText);

} // namespace CustomAnalyticsShortcuts

} // namespace zolvane
