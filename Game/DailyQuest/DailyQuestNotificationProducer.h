/*
 * Declares the producer that turns the daily quest state into scheduled notifications. Its
 * services are handed over through Inject or Set before producing; the parameterless call reads
 * them, while the debug call needs none.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class ItemManager;
}

namespace Game::DailyQuest {

class DailyQuestSettings;

// "dailyquest1" half an hour from now while the day's points (with uncollected quests) reach
// the next threshold, and "dailyquest2" from the next local midnight. Nothing while inactive.
class DailyQuestNotificationProducer final : public Core::Interface::Notifications::INotificationProducer,
                                             public Engine::Container::IInjectable {
public:
    // A stem, not a complete key: the title and the text append ".header" and ".desc" to it.
    static constexpr const char* HAS_REWARD_KEY = "dailyquest.notif.01";
    static constexpr const char* QUESTS_UPDATED_KEY = "dailyquest.notif.02";
    static constexpr std::int64_t DEFAULT_COUNTDOWN = 1800;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<DailyQuestSettings> settings, std::shared_ptr<Core::Items::ItemManager> items);

    // These keys select a debug notification and differ from the text stems above. Their order
    // matters, because the debug call compares against positions 0 and 1.
    std::vector<std::string> NotificationKeys() const override {
        return {"notification.dailyquest.has_reward", "notification.dailyquest.quests_updated"};
    }
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification() override;
    std::vector<Core::Interface::Notifications::Notification> ProduceNotification(
        const std::string& debugKey) override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<DailyQuestSettings> _settings;
    // May be null: the points then come from uncollected quests alone, whereas a missing profile
    // manager or settings yields no notifications.
    std::shared_ptr<Core::Items::ItemManager> _items;
};

}  // namespace Game::DailyQuest
