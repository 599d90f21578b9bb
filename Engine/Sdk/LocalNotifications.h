#pragma once

// Local notifications.
// The real SDK: registers notification channels with the system, schedules notifications
// that the system shows at their time even when the app is not running (repeating ones
// again and again), cancels scheduled and displayed ones, tells the app which
// notification opened it and which arrived while it runs, and asks the player for the
// permission to post.
// The stand-in: the channels, the schedule, the shown notifications and the permission
// live in the JSON file "LocalNotifications.json" of the given data folder, written
// through a temporary file on every change, so a schedule survives a restart. Nothing is
// shown on the desktop: DeliverDue moves what is due to the shown list (when permitted)
// and reports it as received. The permission dialog answers with a scripted answer; the
// launch intent is scripted. Answers arrive on the main thread on a later frame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Sdk/MainThreadQueue.h"

namespace Engine::Sdk {

enum class NotificationImportance { None, Low, Default, High };
enum class NotificationStyle { None, BigText };
enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};
const char* ToString(NotificationPermission permission);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Unix seconds (UTC) at which it fires.
    std::int64_t fireTime = 0;
    // Seconds between repeats; 0 fires once.
    std::int64_t repeatInterval = 0;
    bool showTimestamp = false;
    NotificationStyle style = NotificationStyle::None;
    bool showInForeground = true;
    // Handed back when the player opens the app from it.
    std::string intentData;
    bool autoCancel = true;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class LocalNotifications {
public:
    static constexpr const char* FileName = "LocalNotifications.json";

    // Loads the file of the folder; an unreadable file is logged and left for the next
    // save to replace.
    explicit LocalNotifications(const std::filesystem::path& dataFolder);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    const std::filesystem::path& FilePath() const { return _path; }

    // Registering an id again replaces the channel.
    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

    // The notification's id, or -1 (logged) when the channel is not registered.
    int SendNotification(LocalNotification notification, const std::string& channelId);
    bool Cancel(int id);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    const std::vector<ScheduledNotification>& Displayed() const { return _displayed; }

    // Fires what is due at `now` (unix seconds): when notifications are allowed each goes
    // to the shown list and is reported to OnNotificationReceived, otherwise it is dropped
    // unseen; a repeating one is scheduled again at its next time after `now`. Returns how
    // many were shown.
    int DeliverDue(std::int64_t now);
    Engine::Runtime::Signal<const std::string&> OnNotificationReceived;

    // The intent data of the notification that opened the app, if one did.
    const std::optional<std::string>& LastLaunchIntent() const { return _launchIntent; }
    void ScriptLaunchIntent(std::optional<std::string> intentData) { _launchIntent = std::move(intentData); }

    NotificationPermission PermissionStatus() const { return _permission; }
    // Shows the system dialog when the status is NotRequested or Denied (answered by the
    // script, Allowed unless told otherwise); otherwise answers the current status.
    void RequestPermission(std::function<void(NotificationPermission)> done);
    void ScriptPermissionAnswer(NotificationPermission answer) { _permissionAnswer = answer; }
    int PermissionDialogsShown() const { return _dialogs; }

private:
    void Load();
    void Save() const;

    MainThreadQueue _callbacks;
    std::filesystem::path _path;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _displayed;
    int _nextId = 1;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    NotificationPermission _permissionAnswer = NotificationPermission::Allowed;
    std::optional<std::string> _launchIntent;
    int _dialogs = 0;
};

}  // namespace Engine::Sdk
