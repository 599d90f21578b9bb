#pragma once

#include <functional>
#include <string>

namespace Core::Interface::Notifications {

// Called with the ID of the notification that opened the application.
using OnNotificationReceived = std::function<void(const std::string& id)>;

}  // namespace Core::Interface::Notifications
