#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::Tournaments::Sprints {

class SprintsManager;

// The race's two reminders, from the rows of its configuration: the start one early in the
// campaign, pushed back while the game is in use, and the crown one before the race ends.
class SprintsNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                          public Engine::Container::IInjectable {
public:
    using Notification = Core::Interface::Notifications::Notification;
    // The loaded sprint campaign that has not expired; null without one.
    using CampaignFinder = std::function<std::shared_ptr<Core::Interface::Content::IContentModel>()>;

    static constexpr const char* NOTIFICATION_SPRINTS_START = "sprints_start";
    static constexpr const char* NOTIFICATION_SPRINT_CROWN = "sprint_crown";
    static constexpr const char* ContentType = "TournamentSprints";

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<SprintsManager> manager,
             std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles, CampaignFinder finder);

    std::vector<std::string> NotificationKeys() const override {
        return {NOTIFICATION_SPRINTS_START, NOTIFICATION_SPRINT_CROWN};
    }
    std::vector<Notification> ProduceNotification() override;
    std::vector<Notification> ProduceNotification(const std::string& id) override;
    std::optional<Notification> TryProduce(const std::string& id);

private:
    static Notification Produce(const Core::Interface::Notifications::NotificationData& row,
                                std::int64_t delay, std::int64_t window);

    std::shared_ptr<SprintsManager> _manager;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    CampaignFinder _finder;
};

}  // namespace Game::Tournaments::Sprints
