#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Notifications {

class NotificationManager;

// The action-queue priority of the permission request.
class NotificationsActionPriorities {
public:
    NotificationsActionPriorities() = delete;
    static constexpr const char* NotificationRequestAction = "NotificationRequestAction";
};

// Runs the permission flow from the action queue; a failure is logged and the action ends.
class NotificationRequestAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<NotificationManager> manager) { _manager = std::move(manager); }
    std::string ToString() const override { return "NotificationRequestAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<NotificationManager> _manager;
};

}  // namespace Core::Notifications
