#include "framework/systems/InitializationSequence.h"

#include "framework/bus/Facade.h"
#include "framework/systems/Dispatcher.h"

#include <algorithm>
#include <array>

namespace zolvane {
namespace {

constexpr std::array kStateNames{"None", "MissingDependency", "InProgress", "Done"};

void InitializeGuarded(QuillmoreSystem& system) {
    try {
        system.Initialize();
    } catch (const std::exception& error) {
        kSystemsLog.Exception(error, fmt::format("Error initializing system {}.", system.Name()));
        system.ForceMarkInitialized(SystemInitializationStatus::Error);
    }
}

} // namespace

void InitializationSequence::Prepare() {
    for (const Item& item : _items)
        kSystemsLog.Guard([&] { item.system->PreInitialize(); });
    for (Item& item : _items)
        CheckDependencies(item);
    for (Subsystem& subsystem : std::exchange(_subsystems, {}))
        Facade::Instance().AddSystem(std::move(subsystem));
}

void InitializationSequence::Start(std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);
    Advance();
}

Parameters InitializationSequence::DescribeStates() const {
    Parameters states;
    for (const Item& item : _items)
        states.emplace_back("System_" + item.system->Name(), kStateNames[static_cast<int>(item.state)]);
    return states;
}

void InitializationSequence::CheckDependencies(Item& item) const {
    for (const QuillmoreSystem* dependency : item.system->Dependencies()) {
        // One that is initialized already belongs to an earlier sequence.
        if (dependency->Initialized() || std::ranges::count(_items, dependency, &Item::system) > 0)
            continue;
        kSystemsLog.Error("Missing dependency {} for system {}.", dependency->Name(), item.system->Name());
        item.state = InitializerState::MissingDependency;
    }
}

void InitializationSequence::Advance() {
    for (Item& item : _items)
        if (item.state == InitializerState::None &&
            std::ranges::all_of(item.system->Dependencies(), &QuillmoreSystem::Initialized))
            Launch(item);

    if (std::ranges::all_of(_items, [](const Item& item) { return item.state == InitializerState::Done; }))
        _onCompleted();
}

void InitializationSequence::Launch(Item& item) {
    item.state = InitializerState::InProgress;
    item.system->OnSystemInitialized.Subscribe(*this, [this, &item] { Complete(item); });
    Dispatcher::Current().RunOnMain(*item.system, [system = item.system] { InitializeGuarded(*system); });
}

void InitializationSequence::Complete(Item& item) {
    item.state = InitializerState::Done;
    if (auto subsystem = item.system->CreateSubsystem())
        Facade::Instance().AddSystem(std::move(*subsystem));
    Advance();
}

} // namespace zolvane
