/*
 * Turns running daily reward cooldowns into scheduled notifications. It asks the mediator for the
 * manager on each call instead of holding one, then uses the manager's remaining seconds as the
 * delay before each notification. A second overload builds one notification from a debug key with
 * a fixed short delay and needs no manager.
 */
#include "Game/DailyReward/DailyRewardNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardManager.h"

namespace Game::DailyReward {

using Core::Interface::Notifications::Notification;

void DailyRewardNotificationProducer::Inject(Engine::Container::Injector& injector) {
    _mediator = injector.TryGet<DailyRewardMediator>();
}

Notification DailyRewardNotificationProducer::Produce(int id, const std::string& localizationKey,
                                                      std::int64_t interval, std::int32_t priority,
                                                      std::int64_t range) {
    Notification notification;
    notification.ID = "dailyreward_" + std::to_string(id);
    notification.Priority = priority;
    notification.Title = localizationKey + ".head";
    notification.Text = localizationKey + ".desc";
    const std::int64_t from = Core::Common::TimeMachine::NowUnixSeconds(true) + interval;
    // The window is absolute: at time 1000 with 600 seconds left and a range of 172800, it runs
    // from 1600 to 174400.
    notification.Schedule = Core::Common::RangeLong(from, from + range);
    notification.Sound = true;
    return notification;
}

std::vector<Notification> DailyRewardNotificationProducer::ProduceNotification() {
    auto manager = _mediator ? _mediator->DailyRewardManager() : nullptr;
    if (!manager) return {};
    std::vector<Notification> notifications;
    // The check matters because the remaining time is only meaningful while a cooldown runs;
    // otherwise the stored end time may be long past.
    if (manager->IsFreeRewardCollected())
        notifications.push_back(
            Produce(1, FREE_COOLDOWN_KEY, manager->GetFreeRewardEstimatedTime(), 30, Range));
    if (manager->IsChainRewardCooldownActive())
        notifications.push_back(
            Produce(2, CHAIN_COOLDOWN_KEY, manager->GetChainRewardEstimatedTime(), 40, Range));
    return notifications;
}

std::vector<Notification> DailyRewardNotificationProducer::ProduceNotification(const std::string& debugKey) {
    const auto keys = NotificationKeys();
    const auto found = std::find(keys.begin(), keys.end(), debugKey);
    if (found == keys.end()) return {};
    if (found == keys.begin()) return {Produce(1, FREE_COOLDOWN_KEY, DebugInterval, 30, Range)};
    // A match that is not the first key is taken as the chain's, so this relies on
    // NotificationKeys returning exactly two keys in this order.
    return {Produce(2, CHAIN_COOLDOWN_KEY, DebugInterval, 40, Range)};
}

}  // namespace Game::DailyReward
