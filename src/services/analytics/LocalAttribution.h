#pragma once

#include "framework/attribution/AttributionSystem.h"
#include "services/analytics/EventLog.h"

namespace zolvane {

/// The install's record is a deployment setting, and events go to the event log.
class LocalAttribution : public AttributionService {
public:
    /// An empty text is no record. One that cannot be read is logged, and is none either.
    LocalAttribution(EventLog& log, std::string_view recordText);

    std::optional<AttributionData> InstallAttribution() const override { return _record; }
    void TrackEvent(const std::string& name) override { _log.Write("attribution", name); }

private:
    EventLog& _log;
    std::optional<AttributionData> _record;
};

} // namespace zolvane
