/*
 * Turns config rows of the registered leagues run into scheduled reminders. Both
 * ProduceNotification overloads go through TryProduce, which takes the run from the manager, looks
 * up the row for the id and works out when it falls due. A missing run, a missing row or a moment
 * already past gives nullopt and no error. Nothing is cached, so a repeated call plans afresh.
 */
#include "Game/Tournaments/Leagues/LeaguesNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Container/Injector.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

using Core::Interface::Notifications::Notification;

void LeaguesNotificationProducer::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<LeaguesManager>();
}

// The order here is the order of the produced list. A key also needs a config row and a branch in
// TryProduce, or it is skipped silently.
std::vector<std::string> LeaguesNotificationProducer::NotificationKeys() const {
    return {NOTIFICATION_LEAGUE_START, NOTIFICATION_GLOBAL_START, NOTIFICATION_LEAGUE_MIDST,
            NOTIFICATION_LEAGUE_CROWN, NOTIFICATION_GLOBAL_CROWN};
}

std::vector<Notification> LeaguesNotificationProducer::ProduceNotification() {
    std::vector<Notification> notifications;
    for (const auto& key : NotificationKeys())
        if (auto notification = TryProduce(key)) notifications.push_back(std::move(*notification));
    return notifications;
}

std::vector<Notification> LeaguesNotificationProducer::ProduceNotification(const std::string& id) {
    auto notification = TryProduce(id);
    if (!notification) return {};
    return {std::move(*notification)};
}

std::optional<Notification> LeaguesNotificationProducer::TryProduce(const std::string& id) const {
    auto model = _manager ? _manager->Leagues() : nullptr;
    if (!model || model->IsDisposed()) return std::nullopt;
    const auto* row = model->Leagues().GetNotification(id);
    if (!row) return std::nullopt;
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const std::int64_t initiate = model->Record()->InitiateTimestamp();
    // The countdown of this moment: a later pass plans the end reminders earlier.
    const std::int64_t countdown = model->Countdown();
    // With 7200 seconds left at initiation T, the midst falls at T+3600 and a crown with delay 600
    // at T+6600. The midst ignores its row's delay.
    std::int64_t fire = 0;
    if (id == NOTIFICATION_LEAGUE_START || id == NOTIFICATION_GLOBAL_START)
        fire = initiate + row->Delay();
    else if (id == NOTIFICATION_LEAGUE_MIDST)
        fire = initiate + countdown / 2;
    else if (id == NOTIFICATION_LEAGUE_CROWN || id == NOTIFICATION_GLOBAL_CROWN)
        fire = initiate + countdown - row->Delay();
    else
        return std::nullopt;
    // A moment equal to now counts as past, so a start row with delay 0 yields nothing once the
    // run's initiation time is reached.
    if (now >= fire) return std::nullopt;
    Notification notification;
    notification.ID = row->ID();
    notification.Priority = row->Priority();
    notification.Title = row->Title();
    notification.Text = row->Text();
    notification.Sound = row->Sound();
    const std::int64_t at = Core::Common::TimeMachine::NowUnixSeconds(true);
    const std::int64_t from = at + (fire - at);
    // The countdown caps the width: range 300 with 100 seconds left gives a window of 100.
    notification.Schedule = Core::Common::RangeLong(from, from + std::min(row->Range(), countdown));
    return notification;
}

}  // namespace Game::Tournaments::Leagues
