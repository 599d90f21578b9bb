#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Notifications {

class NotificationManager;

// The notification cheats (admin builds only): one "Notification" list with the producers'
// kinds in a dropdown, ">" (that kind now, at its own start), "Schedule All" (a full pass
// whatever the permission), "Reset push" (cancel and flush) and "Inspect" (the planned
// entries not yet shown). The controls hold the manager weakly.
class NotificationAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<NotificationManager> manager,
             std::shared_ptr<Core::Events::EventDispatcher> dispatcher);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 3000; }

    // The pending entries, one "ID: {id} |\t{time}" line each, or "List is empty".
    static std::string Inspect(const NotificationManager* manager);

private:
    std::weak_ptr<NotificationManager> _manager;
    std::weak_ptr<Core::Events::EventDispatcher> _dispatcher;
    // Shared with the controls of every list built.
    std::shared_ptr<std::string> _selectedNotificationKey = std::make_shared<std::string>();
};

}  // namespace Core::Notifications
