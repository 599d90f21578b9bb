#pragma once

#include <string>
#include <vector>

#include "Core/Interface/Notifications/Notification.h"

namespace Core::Interface::Notifications {

// A feature's local notifications: the notification module asks every implementation when
// it plans the schedule.
class INotificationProducer {
public:
    virtual ~INotificationProducer() = default;

    virtual std::vector<std::string> NotificationKeys() const = 0;
    // The notifications the feature wants now.
    virtual std::vector<Notification> ProduceNotification() = 0;
    // A test notification of one of NotificationKeys, soon; empty for another key.
    virtual std::vector<Notification> ProduceNotification(const std::string& debugKey) = 0;
};

}  // namespace Core::Interface::Notifications
