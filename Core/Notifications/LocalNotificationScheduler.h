/*
 * Declares the scheduler that can carry out the manager's calls against the device's notification
 * service. Dependencies arrive through Set, and a single handler slot passes opened notifications
 * back to whoever attached it. Channel IDs are built from the product name on request, so they are
 * not stored and follow the name held at that moment.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Notifications/INotificationScheduler.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"

namespace Core::Interface::Localization {
class ILocalizationManager;
}
namespace Engine::Sdk {
class LocalNotifications;
}

namespace Core::Notifications {

class NotificationTracker;

// The scheduler over the device's local-notification service: a sounding and a silent
// channel named after the product, titles and texts localized when planned, and the
// notification's ID as the data that comes back when the player opens the app from it.
class LocalNotificationScheduler final : public INotificationScheduler,
                                         public Engine::Container::IInjectable,
                                         public std::enable_shared_from_this<LocalNotificationScheduler> {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "default";
    static constexpr const char* SILENT_CHANNEL_ID = "silent";
    static constexpr const char* SMALL_ICON_NAME = "small";
    static constexpr const char* LARGE_ICON_NAME = "large";
    // Android shows notifications on recent systems only once the player has granted this run-time
    // permission.
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Engine::Sdk::LocalNotifications> platform, std::string productName,
             std::shared_ptr<NotificationTracker> tracker,
             std::shared_ptr<Core::Interface::Localization::ILocalizationManager> localization);

    // With the initial product name this gives "game.default".
    std::string DefaultChannelIDFull() const { return _productName + "." + DEFAULT_CHANNEL_ID; }
    std::string SilentChannelIDFull() const { return _productName + "." + SILENT_CHANNEL_ID; }

    // There is one slot, so a second attach replaces the first handler. The manager attaches
    // before it calls Initialize.
    void AttachReceived(Core::Interface::Notifications::OnNotificationReceived handler) override {
        _received = std::move(handler);
    }
    // Leaves the slot empty, so code that calls _received has to test it first.
    void DetachReceived() override { _received = nullptr; }
    void Initialize() override;
    bool NeedShowRegisterPopup() const override;
    bool IsRegistered() const override;
    Engine::Tasks::Task<bool> Register() override;
    void Schedule(int index, const Core::Interface::Notifications::Notification& notification) override;
    void Cleanup() override;

    std::string GetTitle(const Core::Interface::Notifications::Notification& notification) const;
    std::string GetText(const Core::Interface::Notifications::Notification& notification) const;

private:
    std::string Localize(const std::string& key) const;
    void ReportLaunch();
    void OnNotify(const std::string& data);

    std::shared_ptr<Engine::Sdk::LocalNotifications> _platform;
    // Gives the channel IDs a usable prefix while no other name has been set.
    std::string _productName = "game";
    std::shared_ptr<NotificationTracker> _tracker;
    std::shared_ptr<Core::Interface::Localization::ILocalizationManager> _localization;
    Core::Interface::Notifications::OnNotificationReceived _received;
    Engine::Runtime::Connection _connection;
};

}  // namespace Core::Notifications
