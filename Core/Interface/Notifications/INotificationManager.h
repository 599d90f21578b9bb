#pragma once

namespace Core::Interface::Notifications {

// The local notification schedule: asks the producers again and replaces the planned
// notifications, `delay` seconds from now.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual void Schedule(double delay) = 0;
};

}  // namespace Core::Interface::Notifications
