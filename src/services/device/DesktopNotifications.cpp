/*
 * Keeps local notifications in a saved list and hands those that have come due to notify-send.
 * Schedule and Cancel edit the list and serialize the change at once; ShowDue compares it with the
 * local clock, spawns the program and removes the entry through Cancel. No timer runs here, so an
 * entry appears only when ShowDue is called, however late that is.
 */
#include "services/device/DesktopNotifications.h"

#include "engine/core/Clock.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/ListExtensions.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace zolvane {

namespace {

constexpr Logger kLog{"Notifications"};

/// The texts are passed as arguments of their own, after "--": no shell sees them and none is taken for an option.
void NotifySend(const std::string& title, const std::string& message) {
    // Five values fill six places; the last stays null, which ends the argument list as
    // posix_spawnp requires.
    const std::array<const char*, 6> arguments{"notify-send", "--app-name=Zolvane", "--", title.c_str(),
                                               message.c_str()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Our standard input and output may be carrying the driver's commands.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t child = 0;
    // The child is reaped on a detached thread, so the game does not wait for it and no zombie is
    // left.
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        kLog.Info("There is no notify-send to show \"{}\"", title);
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

void NotificationSchedule::Entry::Fields(Archive& archive) {
    archive.Field("id", id);
    archive.Field("title", title);
    archive.Field("message", message);
    archive.Field("fireTime", fireTime);
}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
    int id = 1;
    // Takes the lowest free number, so with 1, 2 and 4 in use the new one is 3. A number can come
    // back once its entry is cancelled or shown.
    while (ListExtensions::FindBy(_schedule->entries, &NotificationSchedule::Entry::id, id))
        ++id;
    _schedule.Edit().entries.push_back(
        {id, notification.title, notification.message, DateTimeExtensions::ToTimestamp(notification.fireTime)});
    _schedule.ForceSerialize();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    // An unknown id removes nothing and is not serialized.
    if (std::erase_if(_schedule.Edit().entries, [id](const auto& entry) { return entry.id == id; }) > 0)
        _schedule.ForceSerialize();
}

void DesktopNotifications::ShowDue() {
    const std::int64_t now = DateTimeExtensions::ToTimestamp(Clock::Current().LocalNow());
    // Walks a copy, because Cancel erases from the list itself.
    for (const NotificationSchedule::Entry& entry : std::vector(_schedule->entries))
        if (entry.fireTime <= now) {
            NotifySend(entry.title, entry.message);
            Cancel(entry.id);
        }
}

} // namespace zolvane
