#pragma once

#include "framework/variables/ProcessesVariable.h"

#include <utility>

namespace zolvane {

/// Holds a process for as long as it lives, so that a flow lets go of it on every way out. It releases only its own
/// hold: if the name was cleared meanwhile, whoever took it since keeps it.
class ScopedProcess {
public:
    ScopedProcess(ProcessesVariable& processes, std::string name)
        : _processes(processes), _lifetime(processes.Lifetime()), _name(std::move(name)),
          _hash(processes.AddProcess(_name)) {}
    ScopedProcess(const ScopedProcess&) = delete;
    ScopedProcess& operator=(const ScopedProcess&) = delete;
    ~ScopedProcess() { Release(); }

    /// Lets go early.
    void Release() {
        if (!std::exchange(_lifetime, {}).expired())
            _processes.RemoveProcessByHash(_name, _hash);
    }

private:
    ProcessesVariable& _processes;
    std::weak_ptr<void> _lifetime;
    std::string _name;
    int _hash;
};

} // namespace zolvane
