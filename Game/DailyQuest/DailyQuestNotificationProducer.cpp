/*
 * Builds the daily quest notifications from the profile and the configuration. The regular call
 * adds the points held to those waiting for collection, compares the sum with the thresholds not
 * yet granted, and then appends the notice about new quests. The debug call skips those checks and
 * picks one notification by key. Both pass a start offset and a length to the same helper.
 */
#include "Game/DailyQuest/DailyQuestNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestProfile.h"

namespace Game::DailyQuest {

using Core::Common::TimeMachine;
using Core::Interface::Notifications::Notification;

namespace {

// Start and length are seconds relative to now: 10 and 172800 give a range from now + 10 to now +
// 172810.
Notification Make(int number, const std::string& stem, std::int64_t start, std::int64_t length,
                  std::int32_t priority) {
    Notification notification;
    notification.ID = "dailyquest" + std::to_string(number);
    notification.Priority = priority;
    notification.Title = stem + ".header";
    notification.Text = stem + ".desc";
    const std::int64_t from = TimeMachine::NowUnixSeconds(true) + start;
    notification.Schedule = Core::Common::RangeLong(from, from + length);
    notification.Sound = true;
    return notification;
}

}  // namespace

void DailyQuestNotificationProducer::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<DailyQuestSettings>(),
        injector.TryGet<Core::Items::ItemManager>());
}

void DailyQuestNotificationProducer::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                                         std::shared_ptr<DailyQuestSettings> settings,
                                         std::shared_ptr<Core::Items::ItemManager> items) {
    _profiles = std::move(profiles);
    _settings = std::move(settings);
    _items = std::move(items);
}

std::vector<Notification> DailyQuestNotificationProducer::ProduceNotification() {
    if (!_profiles || !_settings) return {};
    auto profile = _profiles->Get<DailyQuestProfile>();
    if (!profile->IsActive()) return {};
    const auto& config = _settings->Config();
    std::int64_t points = 0;
    if (_items)
        if (auto pack = _items->Get<Core::Items::ConsumablePack>(config.PointItem)) points = pack->Amount();
    // Finished quests count as if already collected: 30 points held and one such quest worth 20
    // make 50.
    for (const auto& record : profile->Quests())
        if (record.Complete && !record.Collected) points += config.GetReward(record.GetDifficulty());
    const std::int64_t now = TimeMachine::NowSeconds(true);
    // Seconds to the next day boundary: with 86400-second days, now = 90000 gives 2 * 86400 -
    // 90000 = 82800. Exactly at midnight it is a whole day, not zero.
    const std::int64_t untilMidnight = (now / TimeMachine::DAY_IN_S + 1) * TimeMachine::DAY_IN_S - now;
    std::vector<Notification> notifications;
    const auto& thresholds = config.RewardThresholds;
    // Granted thresholds are skipped; the clamp keeps a negative stored index from turning into a
    // huge unsigned one.
    const auto from = static_cast<std::size_t>(std::max(0, profile->DailyRewardGrantedIndex()));
    for (std::size_t i = from; i < thresholds.size(); ++i)
        if (thresholds[i].Value <= points) {
            notifications.push_back(Make(1, HAS_REWARD_KEY, DEFAULT_COUNTDOWN, untilMidnight, 50));
            break;
        }
    notifications.push_back(
        Make(2, QUESTS_UPDATED_KEY, untilMidnight, untilMidnight + TimeMachine::DAY_IN_S, 60));
    return notifications;
}

std::vector<Notification> DailyQuestNotificationProducer::ProduceNotification(const std::string& debugKey) {
    const auto keys = NotificationKeys();
    // Keys are matched by position, so these branches depend on the order of the list in
    // NotificationKeys.
    if (debugKey == keys[0]) return {Make(1, HAS_REWARD_KEY, 10, 172800, 50)};
    if (debugKey == keys[1]) return {Make(2, QUESTS_UPDATED_KEY, 10, 172800, 60)};
    return {};
}

}  // namespace Game::DailyQuest
