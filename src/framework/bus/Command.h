#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zolvane {

/// Its address identifies a group of commands.
template <typename Group>
inline constexpr char kGroupTag = 0;

/// What the bus knows of any command. A command is a constant, and is told from others by its address.
class CommandBase {
public:
    using GroupId = const void*;

    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    std::string_view Name() const { return _name; }
    GroupId Group() const { return _group; }

protected:
    constexpr CommandBase(std::string_view name, GroupId group) : _name(name), _group(group) {}

private:
    std::string_view _name;
    GroupId _group;
};

/// A request that some service answers. Commands are declared in groups, and the bus routes by group:
///
///     struct StorageCommands {
///         static constexpr Command<StorageCommands, int()> GetCurrentLevel{"GetCurrentLevel"};
///     };
template <typename GroupType, typename Signature>
class Command : public CommandBase {
public:
    constexpr explicit Command(std::string_view name) : CommandBase(name, &kGroupTag<GroupType>) {}
};

class CommandException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandHasNoHandler : public CommandException {
public:
    explicit CommandHasNoHandler(const CommandBase& command)
        : CommandException(std::string(command.Name()) + " has no handler") {}
};

class CommandNotSupported : public CommandException {
public:
    explicit CommandNotSupported(const CommandBase& command)
        : CommandException(std::string(command.Name()) + " not supported") {}
};

} // namespace zolvane
