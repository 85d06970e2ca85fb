#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/events/Events.h"

#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace zolvane {

/// A named, counted set of things that are under way. The input blocker is one: taps pass only while it is empty.
class ProcessesVariable : public Owner {
public:
    /// The amount that clears a name, however often it is held.
    static constexpr int kAll = std::numeric_limits<int>::max();

    /// The set is emptied whenever the event is raised.
    explicit ProcessesVariable(SimpleEvent* whenToInitialize = nullptr);

    /// Returns the hold's id. One that outlasts its predicted duration is logged and removed.
    int AddProcess(const std::string& name, int amount = 1, std::optional<Seconds> predictedDuration = {},
                   std::optional<std::string_view> hashStr = {});
    /// Takes the amount from the name's oldest holds. A name that is not held is ignored.
    void RemoveProcess(const std::string& name, int amount = 1);
    void RemoveProcessByHash(const std::string& name, int hash);
    void RemoveProcessByHash(const std::string& name, std::string_view hashStr);
    /// Empties the set without notifying.
    void Initialize() { _processes.clear(); }

    bool IsEmpty() const { return _processes.empty(); }
    bool Contains(const std::string& name) const { return _processes.contains(name); }
    /// In alphabetical order.
    std::vector<std::string> Names() const;

    /// Raised at once, inside the call that made the change.
    SimpleEvent OnProcessesChanged;

private:
    struct Subprocess {
        int amount;
        int hash;
    };
    /// Oldest first.
    using Process = std::deque<Subprocess>;
    using Processes = std::map<std::string, Process>;

    Task<> RemoveWhenOverdue(std::string name, int hash, Seconds predictedDuration);
    void FinishRemoval(Processes::iterator process);

    Processes _processes;
    int _hashCounter = 0;
};

} // namespace zolvane
