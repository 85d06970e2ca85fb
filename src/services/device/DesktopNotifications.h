#pragma once

#include "framework/notifications/NotificationCenter.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

struct NotificationSchedule {
    struct Entry {
        int id = 0;
        std::string title;
        std::string message;
        /// Whole seconds of the local clock.
        std::int64_t fireTime = 0;

        void Fields(Archive& archive);
    };

    std::vector<Entry> entries;

    void Fields(Archive& archive) { archive.Field("entries", entries); }
};

/// Keeps the schedule with the saved game, and shows what falls due through the desktop's `notify-send`, if it has one.
class DesktopNotifications : public NotificationCenter, public Owner {
public:
    explicit DesktopNotifications(ReactiveVariable<NotificationSchedule>& schedule) : _schedule(schedule) {}

    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    /// To be called now and then while the game is paused.
    void ShowDue();

private:
    ReactiveVariable<NotificationSchedule>& _schedule;
};

} // namespace zolvane
