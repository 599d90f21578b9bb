/*
 * Turns the pass's state into scheduled notifications, at most one per key. Both public entry
 * points go through Produce, which needs a model, an unexpired content entry with a distribution,
 * and a config row before it works out a time window for the key. The start notification also
 * stores its planned time in the pass data, so even a debug call changes what later calls return.
 */
#include "Game/Battlepass/BattlepassNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Quorrel/Distribution.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"

namespace Game::Battlepass {

using Core::Interface::Notifications::Notification;
using Core::Interface::Notifications::NotificationData;

namespace {

Notification Make(const NotificationData& row, std::int64_t now, std::int64_t delay, std::int64_t range) {
    Notification notification;
    notification.ID = row.ID();
    notification.Priority = row.Priority();
    notification.Title = row.Title();
    notification.Text = row.Text();
    notification.Sound = row.Sound();
    notification.Schedule = Core::Common::RangeLong(now + delay, now + delay + range);
    return notification;
}

}  // namespace

void BattlepassNotificationProducer::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<BattlepassGlobalManager>(), injector.TryGet<BattlepassContentSource>());
}

void BattlepassNotificationProducer::Set(std::shared_ptr<BattlepassGlobalManager> manager,
                                         std::shared_ptr<BattlepassContentSource> content) {
    _manager = std::move(manager);
    _content = std::move(content);
}

std::vector<Notification> BattlepassNotificationProducer::ProduceNotification() {
    std::vector<Notification> notifications;
    for (const auto& key : NotificationKeys()) {
        for (auto& notification : Produce(key)) notifications.push_back(std::move(notification));
    }
    return notifications;
}

std::vector<Notification> BattlepassNotificationProducer::ProduceNotification(const std::string& debugKey) {
    return Produce(debugKey);
}

std::vector<Notification> BattlepassNotificationProducer::Produce(const std::string& key) {
    const auto model = _manager ? _manager->Model() : nullptr;
    if (!model || !_content) return {};
    const Core::Quorrel::Distribution* distribution = nullptr;
    // The first unexpired entry of this content decides: if it has no distribution, the search
    // still stops and no key produces anything.
    for (const auto& content : _content->Get()) {
        if (content && !content->IsExpired() && content->Content() == Content) {
            distribution = content->Distribution();
            break;
        }
    }
    if (!distribution || model->Status() < BattlepassStatus::Active) return {};
    const auto config = model->GlobalConfig();
    const auto* row = config ? config->GetNotification(key) : nullptr;
    if (!row) return {};
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    if (key == Start) {
        const auto& data = model->Data();
        // Its moment has passed: it is not offered again in this run.
        if (data->StartNotificationTime() != 0 && now >= data->StartNotificationTime()) return {};
        const std::int64_t mainFrom = distribution->MainFrom();
        if (now + row->Delay() - mainFrom >= row->Range()) return {};
        // Each call that gets here before the stored moment moves it to the new now plus delay;
        // once that moment is reached, the check above ends it.
        data->SetStartNotificationTime(now + row->Delay());
        // With MainFrom 1000, delay 60, range 600 and now 1100, the check gives 160, below 600,
        // and the window runs from 1160 to 1660.
        return {Make(*row, now, row->Delay(), mainFrom + row->Range() - now)};
    }
    if (key == Progress || key == Crown) {
        const std::int64_t countdown = model->Countdown();
        // The delay here counts back from the end of the countdown, so a countdown no longer than
        // it leaves no future start. Countdown 10000, delay 3600 and range 600 give now + 6400 to
        // now + 7000.
        if (countdown <= row->Delay()) return {};
        return {Make(*row, now, countdown - row->Delay(), std::min(row->Range(), countdown))};
    }
    return {};
}

}  // namespace Game::Battlepass
