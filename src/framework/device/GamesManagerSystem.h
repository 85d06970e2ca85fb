#pragma once

#include "framework/bus/Event.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

struct GamesManagerCommands {
    /// False until the list has answered.
    static constexpr Command<GamesManagerCommands, bool()> IsQADevice{"IsQADevice"};
};

struct GamesManagerEvents {
    static constexpr Event<> OnSetQADevice{};
};

class QADeviceList {
public:
    virtual ~QADeviceList() = default;

    /// False too when the list cannot be had.
    virtual Task<bool> HoldsThisDevice() = 0;
};

/// Finds out whether this is a tester's device.
class GamesManagerSystem : public QuillmoreSystem {
public:
    explicit GamesManagerSystem(QADeviceList& list) : QuillmoreSystem("GamesManagerSystem"), _list(list) {}

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

private:
    Task<> AskList();

    QADeviceList& _list;
    bool _isQADevice = false;
};

} // namespace zolvane
