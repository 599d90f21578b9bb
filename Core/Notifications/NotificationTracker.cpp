/*
 * Translates notification steps into named analytics events. Analytics is optional: while the
 * pointer is null, the tracking calls return without sending or storing anything, so an event from
 * before it is set is lost.
 */
#include "Core/Notifications/NotificationTracker.h"

#include "Core/Analytics/QAN.h"
#include "Engine/Container/Injector.h"

namespace Core::Notifications {

void NotificationTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<Core::Analytics::QAN>();
}

void NotificationTracker::TrackRequestPermission() {
    if (_analytics) _analytics->LogEvent("notification_popup_show");
}

void NotificationTracker::TrackRequestPermissionResult(bool granted) {
    // Any answer but a grant arrives here as false, so a refusal and a permanent refusal share one
    // event.
    if (_analytics) _analytics->LogEvent(granted ? "notification_allow" : "notification_disallow");
}

void NotificationTracker::TrackOpen(const std::string& name) {
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("notification_name", name);
    _analytics->LogEvent("notification_app_open", properties);
}

void NotificationTracker::TrackAction(const std::string& action) {
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("action", action);
    _analytics->LogEvent("notification_action", properties);
}

}  // namespace Core::Notifications
