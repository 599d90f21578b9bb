/*
 * Declares the event handler that connects lives transactions to notification planning and shares
 * ownership of the two managers it works with.
 */
#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Notifications {
class INotificationManager;
}
namespace Core::Items {
class TransactionEvent;
}

namespace Game::Lives {

class LivesManager;

// Plans the local notifications again, 3 seconds later, when a lives transaction leaves
// lives missing.
class NotificationScheduler final : public Engine::Container::IInjectable,
                                    public Core::Events::HandlesEvents<NotificationScheduler> {
public:
    // In seconds; handed to Schedule as it is.
    static constexpr double ScheduleDelay = 3;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<LivesManager> lives,
             std::shared_ptr<Core::Interface::Notifications::INotificationManager> notifications);

    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    static void DeclareHandlers(Core::Events::HandlerTable<NotificationScheduler>& t);

private:
    // Both pointers stay null until Set or Inject runs, and OnTransactionComplete does nothing
    // while either is null, so registering the handler early does no harm.
    std::shared_ptr<LivesManager> _lives;
    std::shared_ptr<Core::Interface::Notifications::INotificationManager> _notifications;
};

}  // namespace Game::Lives
