#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

struct AttributionCommands {
    static constexpr Command<AttributionCommands, void(const std::string&)> TrackEvent{"TrackEvent"};
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// Nothing if it knows nothing of this install.
    virtual std::optional<AttributionData> InstallAttribution() const = 0;
    virtual void TrackEvent(const std::string& name) = 0;
};

/// Publishes where the install came from: as preliminary during start-up, and as final right after it.
///
/// It must start after the remote-configuration system, whose overrides follow its event.
class AttributionSystem : public QuillmoreSystem {
public:
    AttributionSystem(AttributionService& service, AttributionDataVariable& attribution)
        : QuillmoreSystem("AttributionSystem"), _service(service), _attribution(attribution) {}

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

private:
    void Publish(AttributionState state);

    AttributionService& _service;
    AttributionDataVariable& _attribution;
};

} // namespace zolvane
