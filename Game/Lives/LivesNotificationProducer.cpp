/*
 * Produces the notification that announces full lives, with its wording from the lives
 * configuration and its timing from the lives rechargeable. The plain overload looks at the
 * current lives, the keyed one only checks the key and uses a fixed lead time, and both end in
 * Build. Whatever is missing on the way gives an empty list, not an error.
 */
#include "Game/Lives/LivesNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/Rechargeable.h"
#include "Engine/Container/Injector.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

using Core::Interface::Notifications::Notification;

void LivesNotificationProducer::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<LivesManager>(), injector.TryGet<LivesConfig>());
}

void LivesNotificationProducer::Set(std::shared_ptr<LivesManager> manager,
                                    std::shared_ptr<LivesConfig> config) {
    _manager = std::move(manager);
    _config = std::move(config);
}

Notification LivesNotificationProducer::Build(const Core::Interface::Notifications::NotificationData& data,
                                              std::int64_t leadTime) {
    Notification notification;
    notification.ID = data.ID();
    notification.Priority = data.Priority();
    notification.Title = data.Title();
    notification.Text = data.Text();
    notification.Sound = data.Sound();
    // With now at 1000, a lead of 600, a delay of 60 and a range of 300, the schedule runs from
    // 1660 to 1960.
    const std::int64_t from = Core::Common::TimeMachine::NowUnixSeconds(true) + leadTime + data.Delay();
    notification.Schedule = Core::Common::RangeLong(from, from + data.Range());
    return notification;
}

std::vector<Notification> LivesNotificationProducer::ProduceNotification() {
    // Lives at or above the maximum have nothing to announce.
    if (!_config || !_manager || _manager->CurrentLives() >= _manager->MaximumLives()) return {};
    const auto data = _config->GetNotification(NOTIFICATION_LIVES_MAXIMUM);
    const auto rechargeable = _manager->Rechargeable();
    if (!data || !rechargeable) return {};
    // A negative recharge time counts as 0, so the lead never moves the schedule back.
    return {Build(*data, std::max<std::int64_t>(0, rechargeable->GetRechargeTime(true)))};
}

std::vector<Notification> LivesNotificationProducer::ProduceNotification(const std::string& debugKey) {
    const auto keys = NotificationKeys();
    // The manager is not asked here, so a test notification comes out even with full lives.
    if (!_config || std::find(keys.begin(), keys.end(), debugKey) == keys.end()) return {};
    const auto data = _config->GetNotification(debugKey);
    if (!data) return {};
    return {Build(*data, DebugLeadTime)};
}

}  // namespace Game::Lives
