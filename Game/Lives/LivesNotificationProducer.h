#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Lives {

class LivesConfig;
class LivesManager;

// "lives_maximum": tells the player when the lives will be full again.
class LivesNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                        public Engine::Container::IInjectable {
public:
    static constexpr const char* NOTIFICATION_LIVES_MAXIMUM = "lives_maximum";
    // Lead time of a test notification.
    static constexpr std::int64_t DebugLeadTime = 10;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<LivesManager> manager, std::shared_ptr<LivesConfig> config);

    std::vector<std::string> NotificationKeys() const override { return {NOTIFICATION_LIVES_MAXIMUM}; }
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification() override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification(
        const std::string& debugKey) override;

    // Shown between now + lead + delay and that plus the data's range, in unix seconds of the
    // game clock.
    static Core::Interface::Notifications::Notification Build(
        const Core::Interface::Notifications::NotificationData& data, std::int64_t leadTime);

private:
    std::shared_ptr<LivesManager> _manager;
    std::shared_ptr<LivesConfig> _config;
};

}  // namespace Game::Lives
