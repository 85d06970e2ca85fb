/*
 * Puts a rewarded-play service on the command bus. An implementation supplies the two virtual
 * functions, and `CreateSubsystem` forwards the matching commands to them.
 */
#pragma once

#include "framework/bus/Subsystem.h"

#include <string>

namespace zolvane {

enum class SummitryUserStatus { Unknown, Summitry, Restricted, Banned };

struct SummitryCommands {
    static constexpr Command<SummitryCommands, void(const std::string&)> FireMilestone{"FireMilestone"};
    static constexpr Command<SummitryCommands, SummitryUserStatus()> GetUserStatus{"GetUserStatus"};
};

/// The rewarded-play service, which rewards its members for reaching milestones in the game.
class SummitryService {
public:
    virtual ~SummitryService() = default;

    virtual void FireMilestone(const std::string& id) = 0;
    virtual SummitryUserStatus UserStatus() const = 0;

    // The handlers capture `this`, so the service must outlive the subsystem it returns.
    Subsystem CreateSubsystem() {
        Subsystem subsystem;
        subsystem.Serve(SummitryCommands::FireMilestone, [this](const std::string& id) { FireMilestone(id); });
        // The status is asked for anew at each command, not stored when the subsystem is made.
        subsystem.Serve(SummitryCommands::GetUserStatus, [this] { return UserStatus(); });
        return subsystem;
    }
};

} // namespace zolvane
