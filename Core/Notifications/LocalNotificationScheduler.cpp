/*
 * Turns the game's notifications into platform notifications and passes received ones back to the
 * attached handler. Inject or Set supplies the services first; Initialize then registers the
 * channels, reports a launch intent, clears old notifications and starts listening. Titles and
 * texts are localized when a notification is scheduled, so a later change of language doesn't
 * alter those already sent. The handler has to be attached before Initialize for the launch to be
 * reported, since data that arrives without a handler is dropped.
 */
#include "Core/Notifications/LocalNotificationScheduler.h"

#include <exception>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Notifications/NotificationTracker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Sdk/LocalNotifications.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Notifications {

using Engine::Sdk::NotificationPermission;

// The product name falls back to "game" when the build constants have no title or throw.
// Localization is optional here: without it, keys are used as the text.
void LocalNotificationScheduler::Inject(Engine::Container::Injector& injector) {
    std::string product = "game";
    try {
        if (auto title = Core::Common::BuildConstants::Title(); !title.empty()) product = title;
    } catch (const std::exception&) {
        // A build without its constants still gets usable channel ids.
    }
    Set(injector.Get<Engine::Sdk::LocalNotifications>(), product, injector.Get<NotificationTracker>(),
        injector.TryGet<Core::Interface::Localization::ILocalizationManager>());
}

void LocalNotificationScheduler::Set(
    std::shared_ptr<Engine::Sdk::LocalNotifications> platform, std::string productName,
    std::shared_ptr<NotificationTracker> tracker,
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> localization) {
    _platform = std::move(platform);
    _productName = std::move(productName);
    _tracker = std::move(tracker);
    _localization = std::move(localization);
}

// The scheduler must be owned by a shared_ptr when this runs; otherwise the weak pointer taken
// below is empty and received notifications are ignored.
void LocalNotificationScheduler::Initialize() {
    _platform->RegisterChannel(
        {DefaultChannelIDFull(), "default", "default", Engine::Sdk::NotificationImportance::High});
    _platform->RegisterChannel(
        {SilentChannelIDFull(), "silent", "silent", Engine::Sdk::NotificationImportance::Low});
    ReportLaunch();
    _platform->CancelAllScheduled();
    _platform->CancelAllDisplayed();
    // The platform outlives us; the connection ends with this scheduler.
    std::weak_ptr<LocalNotificationScheduler> weak = weak_from_this();
    _connection = _platform->OnNotificationReceived.Connect([weak](const std::string& data) {
        if (auto self = weak.lock()) self->OnNotify(data);
    });
}

// A denied permission still counts as worth asking for, and Register accepts the same two states.
bool LocalNotificationScheduler::NeedShowRegisterPopup() const {
    const auto status = _platform->PermissionStatus();
    return status == NotificationPermission::NotRequested || status == NotificationPermission::Denied;
}

bool LocalNotificationScheduler::IsRegistered() const {
    return _platform->PermissionStatus() == NotificationPermission::Allowed;
}

// Answers at once when the permission is already granted, or when its state is one that can't be
// asked about. Only a real request is tracked and waits for the player.
Engine::Tasks::Task<bool> LocalNotificationScheduler::Register() {
    const auto status = _platform->PermissionStatus();
    if (status == NotificationPermission::Allowed) co_return true;
    if (status != NotificationPermission::NotRequested && status != NotificationPermission::Denied)
        co_return false;
    // Keeps the scheduler alive while the coroutine is suspended.
    auto self = shared_from_this();
    // Shared with the callback, so the source exists for as long as either side needs it.
    auto answer = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
    if (_tracker) _tracker->TrackRequestPermission();
    _platform->RequestPermission([answer](NotificationPermission result) {
        answer->TrySetResult(result == NotificationPermission::Allowed);
    });
    co_return co_await answer->Task();
}

// The index isn't used; every call sends a new platform notification.
void LocalNotificationScheduler::Schedule(int,
                                          const Core::Interface::Notifications::Notification& notification) {
    Engine::Sdk::LocalNotification sent;
    sent.title = GetTitle(notification);
    sent.text = GetText(notification);
    sent.smallIcon = SMALL_ICON_NAME;
    sent.largeIcon = LARGE_ICON_NAME;
    // The platform takes unix seconds, so the planned interval counts from unix now.
    sent.fireTime = Core::Common::TimeMachine::NowUnixSeconds(true) + notification.Interval;
    // Whole seconds, with any fraction cut off: an interval of 90 minutes becomes 5400. Zero
    // stands for a notification that doesn't repeat.
    sent.repeatInterval =
        notification.IsRepeatable
            ? std::chrono::duration_cast<std::chrono::seconds>(notification.RepeatInterval).count()
            : 0;
    sent.showTimestamp = true;
    sent.style = Engine::Sdk::NotificationStyle::BigText;
    sent.showInForeground = false;
    // The ID travels with the notification as its data.
    sent.intentData = notification.ID;
    sent.autoCancel = true;
    // The channel decides how prominent the notification is: high importance with sound, low
    // without.
    _platform->SendNotification(std::move(sent),
                                notification.Sound ? DefaultChannelIDFull() : SilentChannelIDFull());
}

// Unlike Initialize, this leaves notifications that are already displayed in place.
void LocalNotificationScheduler::Cleanup() {
    ReportLaunch();
    _platform->CancelAllScheduled();
}

std::string LocalNotificationScheduler::GetTitle(
    const Core::Interface::Notifications::Notification& n) const {
    return Localize(n.Title);
}

std::string LocalNotificationScheduler::GetText(const Core::Interface::Notifications::Notification& n) const {
    return Localize(n.Text);
}

// Falls back to the key itself when there is no manager or the text is empty, so a non-empty key
// never yields a blank line.
std::string LocalNotificationScheduler::Localize(const std::string& key) const {
    if (!_localization) return key;
    auto text = _localization->Localize(key);
    return text.empty() ? key : text;
}

// Does nothing when the platform holds no launch intent.
void LocalNotificationScheduler::ReportLaunch() {
    if (const auto& intent = _platform->LastLaunchIntent()) OnNotify(*intent);
}

// The one way to the handler, for launch intents and for notifications received while running.
void LocalNotificationScheduler::OnNotify(const std::string& data) {
    if (_received) _received(data);
}

}  // namespace Core::Notifications
