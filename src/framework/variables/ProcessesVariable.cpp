/*
 * Keeps the holds of each name in a map and raises OnProcessesChanged after a hold is added or
 * taken away. Both ways of removing a hold end in FinishRemoval, which drops a name along with its
 * last hold. IsEmpty and Contains rely on that, since they look only at the map's keys.
 */
#include "framework/variables/ProcessesVariable.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <algorithm>

namespace zolvane {
namespace {

// Narrowed to int, so an id may be negative. Equal texts give equal ids, so holds added with the
// same text share theirs.
int HashOf(std::string_view text) {
    return static_cast<int>(std::hash<std::string_view>()(text));
}

} // namespace

ProcessesVariable::ProcessesVariable(SimpleEvent* whenToInitialize) {
    if (whenToInitialize)
        whenToInitialize->Subscribe(this, &ProcessesVariable::Initialize);
}

int ProcessesVariable::AddProcess(const std::string& name, int amount, std::optional<Seconds> predictedDuration,
                                  std::optional<std::string_view> hashStr) {
    const int hash = hashStr ? HashOf(*hashStr) : ++_hashCounter;
    _processes[name].push_back({amount, hash});
    if (predictedDuration)
        RemoveWhenOverdue(name, hash, *predictedDuration);
    OnProcessesChanged.Invoke();
    return hash;
}

void ProcessesVariable::RemoveProcess(const std::string& name, int amount) {
    const auto found = _processes.find(name);
    if (found == _processes.end())
        return;
    for (Process& holds = found->second; amount >= 1 && !holds.empty();) {
        // With holds of 2 and 3 and 4 to remove, the first gives 2 and goes, the second gives 2
        // and keeps 1. A hold of zero or less is dropped without using up any of the amount.
        const int taken = std::min(amount, holds.front().amount);
        amount -= std::max(taken, 0);
        holds.front().amount -= taken;
        if (holds.front().amount == 0)
            holds.pop_front();
    }
    FinishRemoval(found);
}

void ProcessesVariable::RemoveProcessByHash(const std::string& name, int hash) {
    const auto found = _processes.find(name);
    if (found == _processes.end())
        return;
    Process& holds = found->second;
    // The hold goes whole, whatever its amount. Of several with this id, only the oldest goes.
    if (const auto hold = std::ranges::find(holds, hash, &Subprocess::hash); hold != holds.end())
        holds.erase(hold);
    FinishRemoval(found);
}

void ProcessesVariable::RemoveProcessByHash(const std::string& name, std::string_view hashStr) {
    RemoveProcessByHash(name, HashOf(hashStr));
}

std::vector<std::string> ProcessesVariable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, holds] : _processes)
        names.push_back(name);
    return names;
}

Task<> ProcessesVariable::RemoveWhenOverdue(std::string name, int hash, Seconds predictedDuration) {
    co_await Delay(predictedDuration);
    // Contains comes first because the subscript would insert an empty entry for a missing name,
    // and the set would no longer count as empty.
    if (!Contains(name) || std::ranges::count(_processes[name], hash, &Subprocess::hash) == 0)
        co_return;
    kCoreLog.Exception(
        std::runtime_error("Process '" + name + "' still exists after its predicted duration and will be removed."));
    RemoveProcessByHash(name, hash);
}

void ProcessesVariable::FinishRemoval(Processes::iterator process) {
    if (process->second.empty())
        _processes.erase(process);
    OnProcessesChanged.Invoke();
}

} // namespace zolvane
