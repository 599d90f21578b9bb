#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Content {
class IContentModel;
}

namespace Game::Winstreak {

class WinstreakManager;

// The event's three local notifications: the start reminder early in the campaign, the
// midpoint one and the ending one for a player well up the ladder.
class WinstreakNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                            public Engine::Container::IInjectable {
public:
    using Notification = Core::Interface::Notifications::Notification;
    // The loaded "Winstreak" campaign that has not expired; null without one.
    using CampaignFinder = std::function<std::shared_ptr<Core::Interface::Content::IContentModel>()>;

    static constexpr const char* START_KEY = "winstreak.notif1";
    static constexpr const char* FINISH01_KEY = "winstreak.notif2";
    static constexpr const char* FINISH02_KEY = "winstreak.notif3";
    static constexpr std::int64_t START_COOLDOWN = 7200;
    static constexpr std::int64_t START_LIMIT = 86400;
    static constexpr std::int64_t FINISH_COUNTDOWN = 10800;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<WinstreakManager> manager, CampaignFinder finder);

    std::vector<std::string> NotificationKeys() const override;
    std::vector<Notification> ProduceNotification() override;
    std::vector<Notification> ProduceNotification(const std::string& debugKey) override;

    static Notification Produce(int id, const std::string& localizationKey, std::int64_t interval,
                                int priority, std::int64_t range);

private:
    std::shared_ptr<WinstreakManager> _manager;
    CampaignFinder _finder;
};

}  // namespace Game::Winstreak
