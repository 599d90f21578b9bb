/*
 * Turns the state of the running campaign into up to three local notifications. Each call asks the
 * finder for the campaign and the manager for its model, then derives the delays from the
 * campaign's dates, its countdown and the player's record. Producing is not a pure read: the start
 * reminder writes its due time to the record, which decides whether later calls offer it again.
 * Without a manager and a finder, from Inject or Set, the regular list stays empty.
 */
#include "Game/Winstreak/WinstreakNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Quorrel/Distribution.h"
#include "Engine/Container/Injector.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

using Core::Interface::Content::IContentModel;

void WinstreakNotificationProducer::Inject(Engine::Container::Injector& injector) {
    // Held weakly because the producer stores the finder, which would otherwise keep the content
    // manager alive; once that is gone, the finder returns null.
    std::weak_ptr<Game::LoadableContent::LCManager> content =
        injector.TryGet<Game::LoadableContent::LCManager>();
    Set(injector.TryGet<WinstreakManager>(), [content]() -> std::shared_ptr<IContentModel> {
        auto manager = content.lock();
        if (!manager) return nullptr;
        return manager->GetModel<IContentModel>(
            [](const IContentModel& model) { return !model.IsExpired() && model.Type() == "Winstreak"; });
    });
}

void WinstreakNotificationProducer::Set(std::shared_ptr<WinstreakManager> manager, CampaignFinder finder) {
    _manager = std::move(manager);
    _finder = std::move(finder);
}

std::vector<std::string> WinstreakNotificationProducer::NotificationKeys() const {
    return {"notification.winstreak.start", "notification.winstreak.finish01",
            "notification.winstreak.finish02"};
}

// Interval and range are in seconds: at time 1000, an interval of 7200 and a range of 20000 give a
// schedule from 8200 to 28200.
WinstreakNotificationProducer::Notification WinstreakNotificationProducer::Produce(
    int id, const std::string& localizationKey, std::int64_t interval, int priority, std::int64_t range) {
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    Notification notification;
    notification.ID = "winstreak_" + std::to_string(id);
    notification.Priority = priority;
    notification.Title = localizationKey + ".header";
    notification.Text = localizationKey + ".desc";
    notification.Schedule = Core::Common::RangeLong(now + interval, now + interval + range);
    notification.Sound = true;
    return notification;
}

std::vector<WinstreakNotificationProducer::Notification>
WinstreakNotificationProducer::ProduceNotification() {
    std::vector<Notification> notifications;
    // Calling an empty std::function throws, so an unset finder counts as no campaign.
    const auto campaign = _finder ? _finder() : nullptr;
    const auto* distribution = campaign ? campaign->Distribution() : nullptr;
    const auto model = _manager ? _manager->WinstreakModel() : nullptr;
    if (!distribution || !model || model->IsEventCompleted() || !model->IsActivated()) return notifications;
    const std::int64_t mainFrom = distribution->MainFrom();
    const std::int64_t mainTill = distribution->MainTill();
    const auto countdown = static_cast<std::int32_t>(campaign->Countdown());
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const auto& record = model->Record();
    // Pushed back while the player is around early on; once due, never offered again.
    const std::int64_t due = record->StartNotificationTime();
    // With mainFrom at 0 the reminder is offered up to second 79199, as 79199 + 7200 is still
    // below 86400. The same limit keeps the range passed below above 7200.
    if ((due == 0 || now < due) && now + START_COOLDOWN - mainFrom < START_LIMIT) {
        record->SetStartNotificationTime(now + START_COOLDOWN);
        notifications.push_back(Produce(1, START_KEY, START_COOLDOWN, 150, mainFrom + START_LIMIT - now));
    }
    const std::int64_t mid = mainFrom + (mainTill - mainFrom) / 2;
    if (mid - now >= 1) notifications.push_back(Produce(2, FINISH01_KEY, mid - now, 160, countdown));
    // A countdown of 10801 schedules this one second ahead; 10800 drops it.
    if (record->Started() &&
        record->CurrentCheckpoint() >= model->Config().CheckPointsPassedForNotification() &&
        countdown - FINISH_COUNTDOWN >= 1)
        notifications.push_back(Produce(3, FINISH02_KEY, countdown - FINISH_COUNTDOWN, 170, countdown));
    return notifications;
}

std::vector<WinstreakNotificationProducer::Notification> WinstreakNotificationProducer::ProduceNotification(
    const std::string& debugKey) {
    // The index ties three lists together, so their order must match: finish01 is index 1 and
    // yields id 2, FINISH01_KEY and priority 160. No campaign is looked up and the record stays
    // untouched.
    const auto keys = NotificationKeys();
    const auto found = std::find(keys.begin(), keys.end(), debugKey);
    if (found == keys.end()) return {};
    const char* bases[] = {START_KEY, FINISH01_KEY, FINISH02_KEY};
    const int priorities[] = {150, 160, 170};
    const auto index = static_cast<std::size_t>(found - keys.begin());
    return {Produce(static_cast<int>(index) + 1, bases[index], 10, priorities[index], 172800)};
}

}  // namespace Game::Winstreak
