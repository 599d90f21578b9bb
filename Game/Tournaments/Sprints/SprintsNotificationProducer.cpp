/*
 * Produces two reminders, one to start a sprint and one shortly before a running sprint ends. Each
 * request goes through TryProduce, which needs both a race held by the manager and a live campaign
 * from the finder, picks the row of that id from the race's configuration and lets Produce turn
 * relative seconds into a schedule. The start reminder also writes its planned moment to the
 * profile, which limits how often it is offered.
 */
#include "Game/Tournaments/Sprints/SprintsNotificationProducer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/Distribution.h"
#include "Engine/Container/Injector.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"

namespace Game::Tournaments::Sprints {

using Core::Interface::Content::IContentModel;

void SprintsNotificationProducer::Inject(Engine::Container::Injector& injector) {
    // The finder outlives this call and is kept as a member; the weak capture keeps it from
    // holding the content manager alive, and once that is gone it finds no campaign.
    std::weak_ptr<Game::LoadableContent::LCManager> content =
        injector.TryGet<Game::LoadableContent::LCManager>();
    Set(injector.TryGet<SprintsManager>(), injector.TryGet<Core::Interface::Profile::IProfileManager>(),
        [content]() -> std::shared_ptr<IContentModel> {
            auto manager = content.lock();
            if (!manager) return nullptr;
            return manager->GetModel<IContentModel>(
                [](const IContentModel& model) { return !model.IsExpired() && model.Type() == ContentType; });
        });
}

void SprintsNotificationProducer::Set(std::shared_ptr<SprintsManager> manager,
                                      std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                                      CampaignFinder finder) {
    _manager = std::move(manager);
    _profiles = std::move(profiles);
    _finder = std::move(finder);
}

std::vector<SprintsNotificationProducer::Notification> SprintsNotificationProducer::ProduceNotification() {
    std::vector<Notification> notifications;
    // A key whose conditions do not hold is left out, so the result may be empty.
    for (const auto& key : NotificationKeys())
        if (auto notification = TryProduce(key)) notifications.push_back(std::move(*notification));
    return notifications;
}

std::vector<SprintsNotificationProducer::Notification> SprintsNotificationProducer::ProduceNotification(
    const std::string& id) {
    if (auto notification = TryProduce(id)) return {std::move(*notification)};
    return {};
}

std::optional<SprintsNotificationProducer::Notification> SprintsNotificationProducer::TryProduce(
    const std::string& id) {
    const auto model = _manager ? _manager->Sprints() : nullptr;
    if (!model) return std::nullopt;
    const auto campaign = _finder ? _finder() : nullptr;
    if (!campaign) return std::nullopt;
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const auto* row = model->Sprints().GetNotification(id);
    if (!row) return std::nullopt;
    if (id == NOTIFICATION_SPRINTS_START) {
        const auto profile = _profiles ? _profiles->Get<SprintsProfile>() : nullptr;
        const auto* distribution = campaign->Distribution();
        if (!profile || !distribution || model->Status() != TournamentStatus::Unknown) return std::nullopt;
        // Its moment has passed: it is not offered again in this campaign.
        const std::int64_t stored = profile->StartNotificationTime(campaign->ID());
        if (stored != 0 && stored <= now) return std::nullopt;
        const std::int64_t mainFrom = distribution->MainFrom();
        // The reminder must fall before the range after the main start runs out. With a start at
        // 1000, a range of 600 and a delay of 100, it is offered at 1499 (599) but not at 1500
        // (600).
        if (now + row->Delay() - mainFrom >= row->Range()) return std::nullopt;
        profile->SetStartNotificationTime(campaign->ID(), now + row->Delay());
        return Produce(*row, row->Delay(), mainFrom + row->Range() - now);
    }
    if (id == NOTIFICATION_SPRINT_CROWN) {
        // Here the delay counts back from the end of the race: with 5000 seconds left and a delay
        // of 3600 the reminder is due in 1400, and with 3600 or fewer left it is too late for one.
        const std::int64_t countdown = model->Countdown();
        if (countdown <= row->Delay()) return std::nullopt;
        return Produce(*row, countdown - row->Delay(), std::min(row->Range(), countdown));
    }
    return std::nullopt;
}

// Both delay and window are seconds, the first counted from now and the second from the due
// moment: at 1000, a delay of 100 and a window of 400 give a schedule from 1100 to 1500.
SprintsNotificationProducer::Notification SprintsNotificationProducer::Produce(
    const Core::Interface::Notifications::NotificationData& row, std::int64_t delay, std::int64_t window) {
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    Notification notification;
    notification.ID = row.ID();
    notification.Priority = row.Priority();
    notification.Title = row.Title();
    notification.Text = row.Text();
    notification.Sound = row.Sound();
    notification.Schedule = Core::Common::RangeLong(now + delay, now + delay + window);
    return notification;
}

}  // namespace Game::Tournaments::Sprints
