/*
 * Runs the manager's permission flow as one queued action. Without a manager it ends at once, and
 * a standard exception from the flow goes to the log instead of the caller.
 */
#include "Core/Notifications/NotificationRequestAction.h"

#include <exception>

#include "Core/Notifications/NotificationManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Notifications {

void NotificationRequestAction::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<NotificationManager>();
}

Engine::Tasks::Task<> NotificationRequestAction::OnExecute(Engine::Tasks::CancellationToken) {
    // Held in the coroutine frame, so the action outlives the wait even if its other owners let
    // go.
    auto self = shared_from_this();
    if (!_manager) co_return;
    std::exception_ptr failure;
    try {
        co_await _manager->Register();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Notification] NotificationRequestAction", error);
        }
    }
}

}  // namespace Core::Notifications
