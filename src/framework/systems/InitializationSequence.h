#pragma once

#include "framework/analytics/Parameter.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

enum class InitializerState { None, MissingDependency, InProgress, Done };

/// Starts a list of systems, each as soon as its dependencies are initialized, and otherwise in list order.
class InitializationSequence : public Owner {
public:
    void Add(QuillmoreSystem& system) { _items.push_back({&system}); }
    /// A subsystem that needs no start-up of its own.
    void Add(Subsystem subsystem) { _subsystems.push_back(std::move(subsystem)); }

    /// Pre-initializes the systems, checks their dependencies and puts the plain subsystems on the bus.
    void Prepare();
    /// With a dependency missing, the sequence never completes.
    void Start(std::function<void()> onCompleted);

    /// One analytics parameter a system, naming its state.
    Parameters DescribeStates() const;

private:
    struct Item {
        QuillmoreSystem* system;
        InitializerState state = InitializerState::None;
    };

    void CheckDependencies(Item& item) const;
    void Advance();
    void Launch(Item& item);
    void Complete(Item& item);

    std::vector<Item> _items;
    std::vector<Subsystem> _subsystems;
    std::function<void()> _onCompleted;
};

} // namespace zolvane
