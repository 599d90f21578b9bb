#pragma once

#include "Core/Interface/Notifications/Notification.h"
#include "Core/Interface/Notifications/OnNotificationReceived.h"
#include "Engine/Tasks/Task.h"

namespace Core::Notifications {

// The platform's local notifications as the notification manager uses them.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    // One handler at a time; detaching drops it.
    virtual void AttachReceived(Core::Interface::Notifications::OnNotificationReceived handler) = 0;
    virtual void DetachReceived() = 0;
    // Registers the channels, reports the notification that launched the app and cancels
    // everything scheduled and displayed.
    virtual void Initialize() = 0;
    // Asking the player for the permission makes sense.
    virtual bool NeedShowRegisterPopup() const = 0;
    // Notifications may be posted.
    virtual bool IsRegistered() const = 0;
    // Asks for the permission; true when granted.
    virtual Engine::Tasks::Task<bool> Register() = 0;
    virtual void Schedule(int index, const Core::Interface::Notifications::Notification& notification) = 0;
    // Cancels everything scheduled.
    virtual void Cleanup() = 0;
};

}  // namespace Core::Notifications
