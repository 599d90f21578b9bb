#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Game::DailyReward {

class DailyRewardMediator;

// "dailyreward_1" when the free gift is back, "dailyreward_2" when the chain is; each may show
// for two days from the end of its cooldown. Nothing while no home scene holds the manager.
class DailyRewardNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                              public Engine::Container::IInjectable {
public:
    static constexpr const char* FREE_COOLDOWN_KEY = "dailybonus.notif.01";
    static constexpr const char* CHAIN_COOLDOWN_KEY = "dailybonus.notif.02";
    static constexpr std::int64_t Range = 172800;
    static constexpr std::int64_t DebugInterval = 10;

    void Inject(Engine::Container::Injector& injector) override;
    void SetMediator(std::shared_ptr<DailyRewardMediator> mediator) { _mediator = std::move(mediator); }

    std::vector<std::string> NotificationKeys() const override {
        return {"notification.dailybonus.free_cooldown", "notification.dailybonus.chain_cooldown"};
    }
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification() override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification(
        const std::string& debugKey) override;

    static Core::Interface::Notifications::Notification Produce(int id, const std::string& localizationKey,
                                                                std::int64_t interval, std::int32_t priority,
                                                                std::int64_t range);

private:
    std::shared_ptr<DailyRewardMediator> _mediator;
};

}  // namespace Game::DailyReward
