/*
 * Schedules a notification from each willing factory when the application pauses, and cancels them
 * all when it resumes. The ids that the center returns are kept in `_scheduledIds`, which is how
 * CancelAll finds them again, even those left by an earlier run.
 */
#include "framework/notifications/LocalNotifSystem.h"

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"

namespace zolvane {

namespace {

constexpr Logger kLog{"Notifications"};

} // namespace

LocalNotifSystem::LocalNotifSystem(Application& application, NotificationCenter& center,
                                   ListVariable_String& scheduledIds, const SimpleEvent& saveEvent)
    : QuillmoreSystem("LocalNotifSystem"), _application(application), _center(center), _scheduledIds(scheduledIds),
      _saveEvent(saveEvent) {}

void LocalNotifSystem::Initialize() {
    QuillmoreSystem::Initialize();
    // The last run may have ended while it was paused.
    CancelAll();
    _application.OnPause.Subscribe(this, &LocalNotifSystem::ScheduleAll);
    _application.OnResume.Subscribe(this, &LocalNotifSystem::CancelAll);
    MarkInitialized();
}

void LocalNotifSystem::AddManagedNotification(const Owner& owner, Factory factory) {
    _factories.Subscribe(owner, [this, factory = std::move(factory)] {
        kLog.Guard([&] {
            // An empty result means that this reminder is not wanted at this pause. The factory is
            // asked again at the next one.
            if (const auto notification = factory())
                Schedule(*notification);
        });
    });
}

void LocalNotifSystem::ScheduleAll() {
    // Has to come before the save, since it is what fills `_scheduledIds`. Ids that were not saved
    // could not be cancelled by the next run.
    _factories.Invoke();
    // No frame follows a pause, so the save that comes with a change would not happen.
    _saveEvent.Invoke();
    CustomAnalyticsShortcuts::LogEvent("qm_notification_set");
}

void LocalNotifSystem::Schedule(const ManagedLocalNotification& notification) {
    // Also catches the default delay of 0.
    if (notification.delay < 1) {
        kLog.Info("Skipping \"{}\": its delay is {} s", notification.title, notification.delay);
        return;
    }
    // Drops the fraction of the second: at 10:00:00.7, a delay of 60 fires at 10:01:00.
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::Current().LocalNow());
    const int id = _center.Schedule({.title = notification.title,
                                     .message = notification.message,
                                     .data = notification.data,
                                     .channel = "managed",
                                     .smallIcon = "icon_small",
                                     .largeIcon = "icon_large",
                                     .fireTime = now + std::chrono::seconds(notification.delay)});
    _scheduledIds.Add(std::to_string(id));
}

void LocalNotifSystem::CancelAll() {
    if (_scheduledIds->empty())
        return;
    for (const std::string& id : _scheduledIds.Value())
        _center.Cancel(IntSerializer::Deserialize(id));
    // Emptied only after the loop, which still reads the list. The next pause then starts with no
    // old ids.
    _scheduledIds.SetValue({});
}

} // namespace zolvane
