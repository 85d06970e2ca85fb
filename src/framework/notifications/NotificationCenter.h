#pragma once

#include "engine/core/Time.h"

#include <string>

namespace zolvane {

struct LocalNotification {
    std::string title;
    std::string message;
    std::string data;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
    /// On the local clock.
    DateTime fireTime;
};

/// The device's schedule of notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    /// Returns its id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    /// One that is unknown, or was shown already, is ignored.
    virtual void Cancel(int id) = 0;
};

} // namespace zolvane
