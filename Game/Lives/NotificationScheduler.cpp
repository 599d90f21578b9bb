/*
 * Turns a finished transaction that contains the lives item into one request to plan the
 * notifications. Set or Inject supplies the two managers, DeclareHandlers ties
 * OnTransactionComplete to the event, and the handler decides from the lives manager's state.
 */
#include "Game/Lives/NotificationScheduler.h"

#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Notifications/INotificationManager.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Injector.h"
#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

void NotificationScheduler::Inject(Engine::Container::Injector& injector) {
    // The notification manager is optional: without one the handler returns early.
    Set(injector.Get<LivesManager>(),
        injector.TryGet<Core::Interface::Notifications::INotificationManager>());
}

void NotificationScheduler::Set(
    std::shared_ptr<LivesManager> lives,
    std::shared_ptr<Core::Interface::Notifications::INotificationManager> notifications) {
    _lives = std::move(lives);
    _notifications = std::move(notifications);
}

void NotificationScheduler::DeclareHandlers(Core::Events::HandlerTable<NotificationScheduler>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &NotificationScheduler::OnTransactionComplete, 0);
}

void NotificationScheduler::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    // Transactions applied before the lives are initialized, such as stored state being filled in,
    // request nothing.
    if (!_lives || !_notifications || !_lives->IsInitialized() || !event.Transaction()) return;
    const auto lives = _lives->Lives();
    for (const auto& pack : event.Transaction()->GetPacks()) {
        if (pack && pack->Reference() == lives) {
            if (_lives->MissingLives() > 0) _notifications->Schedule(ScheduleDelay);
            // Stops at the first lives pack, so a transaction with two of them makes one request.
            return;
        }
    }
}

}  // namespace Game::Lives
