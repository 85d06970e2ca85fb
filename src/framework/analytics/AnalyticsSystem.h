#pragma once

#include "framework/analytics/AnalyticsBackend.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

/// Puts the analytics service on the bus, and passes it the exceptions that are logged.
class AnalyticsSystem : public QuillmoreSystem {
public:
    explicit AnalyticsSystem(AnalyticsBackend& backend);

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

private:
    void ReportException(const std::string& type, const std::string& message, const std::string& stackTrace);

    AnalyticsBackend& _backend;
};

} // namespace zolvane
