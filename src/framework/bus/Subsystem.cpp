/*
 * Support is judged by group but handlers are found by the command's own address, so a supported
 * command can still throw CommandNotSupported.
 */
#include "framework/bus/Subsystem.h"

#include <algorithm>

namespace zolvane {

bool Subsystem::SupportsCommand(const CommandBase& command) const {
    return std::ranges::any_of(_handlers, [&](const auto& each) { return each.first->Group() == command.Group(); });
}

const void* Subsystem::Handler(const CommandBase& command) const {
    const auto found = _handlers.find(&command);
    if (found == _handlers.end())
        throw CommandNotSupported(command);
    return found->second.get();
}

} // namespace zolvane
