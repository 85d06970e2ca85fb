#include "framework/device/GamesManagerSystem.h"

#include "framework/bus/Facade.h"

namespace zolvane {

void GamesManagerSystem::Initialize() {
    QuillmoreSystem::Initialize();
    AskList();
}

std::optional<Subsystem> GamesManagerSystem::CreateSubsystem() {
    Subsystem subsystem;
    subsystem.Serve(GamesManagerCommands::IsQADevice, [this] { return _isQADevice; });
    return subsystem;
}

Task<> GamesManagerSystem::AskList() {
    _isQADevice = co_await _list.HoldsThisDevice();
    // At once, so that whoever hears the event finds the command on the bus.
    ForceMarkInitialized(SystemInitializationStatus::Ok);
    Facade::Instance().Notify(GamesManagerEvents::OnSetQADevice);
}

} // namespace zolvane
