/*
 * Copies the service's install attribution into the shared variable and announces it on the bus
 * twice: as preliminary inside Initialize, then as final when the main systems have been
 * initialized. Tracking commands from the bus go straight to the service.
 */
#include "framework/attribution/AttributionSystem.h"

#include "framework/bus/Facade.h"
#include "framework/systems/QuillmoreAutoInitializer.h"

namespace zolvane {

void AttributionSystem::Initialize() {
    QuillmoreSystem::Initialize();
    Publish(AttributionState::Preliminary);
    Facade::Instance().AddSubscriber(InitializerEvents::OnMainSystemsInitialized, *this,
                                     [this] { Publish(AttributionState::Final); });
    MarkInitialized();
}

std::optional<Subsystem> AttributionSystem::CreateSubsystem() {
    Subsystem subsystem;
    subsystem.Serve(AttributionCommands::TrackEvent, std::bind_front(&AttributionService::TrackEvent, &_service));
    return subsystem;
}

void AttributionSystem::Publish(AttributionState state) {
    const std::optional<AttributionData> known = _service.InstallAttribution();
    // An unknown attribution, or one equal to the stored value, leaves the variable alone;
    // subscribers are still notified, with false.
    const bool hasChanged = known && *known != _attribution.Value();
    if (hasChanged)
        _attribution.SetValue(*known);
    // Comes after the write, so a subscriber that reads the variable finds the new value.
    Facade::Instance().Notify(AttributionEvents::OnAttributionUpdate, state, hasChanged);
}

} // namespace zolvane
