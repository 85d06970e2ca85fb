#pragma once

#include "framework/notifications/NotificationCenter.h"
#include "framework/systems/QuillmoreSystem.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Application;

struct ManagedLocalNotification {
    std::string title;
    std::string message;
    /// Seconds from the moment it is scheduled.
    int delay = 0;
    std::string data;
};

/// Schedules the game's reminders when the player leaves, and withdraws them when the player is back.
class LocalNotifSystem : public QuillmoreSystem {
public:
    using Factory = std::function<std::optional<ManagedLocalNotification>()>;

    LocalNotifSystem(Application& application, NotificationCenter& center, ListVariable_String& scheduledIds,
                     const SimpleEvent& saveEvent);

    void Initialize() override;

    /// The factory is asked at every pause, for as long as its owner lives.
    void AddManagedNotification(const Owner& owner, Factory factory);

private:
    void ScheduleAll();
    void Schedule(const ManagedLocalNotification& notification);
    void CancelAll();

    Application& _application;
    NotificationCenter& _center;
    ListVariable_String& _scheduledIds;
    const SimpleEvent& _saveEvent;
    Signal<> _factories;
};

} // namespace zolvane
