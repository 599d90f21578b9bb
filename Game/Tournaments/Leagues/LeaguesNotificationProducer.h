/*
 * Offers the reminders of a leagues run to the notification system, either as a full list or one
 * by id. The manager arrives through Inject or SetManager and is asked for its current run on each
 * request, so the producer holds no run of its own and may outlive several.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Tournaments::Leagues {

class LeaguesManager;

// The reminders of the registered leagues run: its start, its middle and before its end,
// timed from the run's initiation and the countdown left when asked.
class LeaguesNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                          public Engine::Container::IInjectable {
public:
    // These ids are matched against the "_id" of the config's notification rows; changing one here
    // without the config silences that reminder.
    static constexpr const char* NOTIFICATION_LEAGUE_START = "league_start";
    static constexpr const char* NOTIFICATION_GLOBAL_START = "global_start";
    static constexpr const char* NOTIFICATION_LEAGUE_MIDST = "league_midst";
    static constexpr const char* NOTIFICATION_LEAGUE_CROWN = "league_crown";
    static constexpr const char* NOTIFICATION_GLOBAL_CROWN = "global_crown";

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<LeaguesManager> manager) { _manager = std::move(manager); }

    std::vector<std::string> NotificationKeys() const override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification() override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification(
        const std::string& id) override;
    std::optional<Core::Interface::Notifications::Notification> TryProduce(const std::string& id) const;

private:
    // May be null; TryProduce then gives nullopt for whatever id it is asked.
    std::shared_ptr<LeaguesManager> _manager;
};

}  // namespace Game::Tournaments::Leagues
