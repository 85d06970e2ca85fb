#pragma once

#include "framework/bus/Command.h"

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

namespace zolvane {

/// A service's face on the bus: the commands it answers, and how.
class Subsystem {
public:
    /// From now on every command of that group is routed here.
    template <typename Group, typename Signature>
    void Serve(const Command<Group, Signature>& command, std::type_identity_t<std::function<Signature>> handler) {
        _handlers[&command] = std::make_shared<std::function<Signature>>(std::move(handler));
    }

    /// Whether it serves the command's group.
    bool SupportsCommand(const CommandBase& command) const;

    /// Throws `CommandNotSupported` for a command that it does not know.
    template <typename Group, typename Signature, typename... Args>
    auto ExecuteCommand(const Command<Group, Signature>& command, Args&&... args) const {
        return (*static_cast<const std::function<Signature>*>(Handler(command)))(std::forward<Args>(args)...);
    }

private:
    const void* Handler(const CommandBase& command) const;

    /// Each is a function of its command's signature.
    std::map<const CommandBase*, std::shared_ptr<const void>> _handlers;
};

} // namespace zolvane
