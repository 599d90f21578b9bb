#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Notifications/INotificationManager.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateTickable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Notifications {

class INotificationScheduler;
class NotificationProfile;
class NotificationSchedulerFactory;
class NotificationTracker;

// Plans the features' local notifications: after the permission flow has run once and the
// application has started, every 60 seconds of local clock (sooner on Schedule, again after
// a resume) it cancels what the platform holds, flushes the profile and hands the platform
// the candidates that fit the player's day. Main thread only.
class NotificationManager final : public Core::Interface::Notifications::INotificationManager,
                                  public Core::Interface::Setup::ISetupable,
                                  public Core::Events::IEventListener,
                                  public Engine::Container::ILateTickable,
                                  public Engine::Container::IInjectable,
                                  public Core::Events::HandlesEvents<NotificationManager>,
                                  public std::enable_shared_from_this<NotificationManager> {
public:
    using ProducerPtr = std::shared_ptr<Core::Interface::Notifications::INotificationProducer>;
    using Notifications = std::vector<Core::Interface::Notifications::Notification>;

    static constexpr std::int64_t SCHEDULING_INTERVAL = 60;

    // No Analytics among the dependencies: the analytics service in its present form has no
    // set-up, and its events are handed on at once.
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        using Core::Interface::Setup::SetupID;
        return {{SetupID::PushNotifications}, {SetupID::Profile, SetupID::GDPR, SetupID::Localization}};
    }
    static void DeclareHandlers(Core::Events::HandlerTable<NotificationManager>& t);

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<NotificationSchedulerFactory> factory,
             std::shared_ptr<NotificationTracker> tracker, std::vector<ProducerPtr> producers);
    // Tests hand a scheduler in place of the factory's.
    void SetSchedulerForTests(std::shared_ptr<INotificationScheduler> scheduler) {
        _scheduler = std::move(scheduler);
    }

    Engine::Tasks::Task<bool> Setup() override;
    Engine::Tasks::Task<> Register();
    // Always listening: the start signal may come before the registration ends.
    bool IsListenerActive() const override { return true; }
    bool IsListenerKilled() const override { return false; }
    void LateTick() override;
    // A planning pass `delay` seconds from now.
    void Schedule(double delay) override;

    void OnStarted();
    void OnResume();
    void HandleNotificationReceived(const std::string& data);

    // One planning pass: clean-up, then the candidates that fit, handed to the platform.
    void Schedule();
    void Cleanup();
    Notifications Build();
    // The candidates of one kind at their own start, for the developer cheats.
    Notifications Build(const std::string& debugKey);
    void ScheduleNotification(int index, const Core::Interface::Notifications::Notification& notification);

    bool Active() const { return _active; }
    bool TimerActive() const { return _isTimerActive; }
    const std::vector<ProducerPtr>& Producers() const { return _producers; }
    std::shared_ptr<NotificationProfile> Profile() const;

private:
    void ScheduleByTimer();

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<NotificationSchedulerFactory> _factory;
    std::shared_ptr<NotificationTracker> _tracker;
    std::vector<ProducerPtr> _producers;
    std::shared_ptr<INotificationScheduler> _scheduler;
    bool _active = false;
    bool _isTimerActive = false;
    bool _scheduled = false;
    // Local wall-clock seconds: the due time's base (moved by Schedule) and the last pass.
    std::int64_t _lastScheduleTime = 0;
    std::int64_t _lastPassTime = 0;
    std::vector<std::string> _receivedNotificationNames;
};

}  // namespace Core::Notifications
