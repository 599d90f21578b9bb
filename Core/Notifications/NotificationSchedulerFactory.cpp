/*
 * Creates the local notification scheduler through the container that injected this factory.
 */
#include "Core/Notifications/NotificationSchedulerFactory.h"

#include <stdexcept>

#include "Core/Notifications/LocalNotificationScheduler.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"

namespace Core::Notifications {

void NotificationSchedulerFactory::Inject(Engine::Container::Injector& injector) {
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<INotificationScheduler> NotificationSchedulerFactory::Create() {
    auto container = _container.lock();
    // The lock fails once the container is destroyed, and equally when Inject has never run, since
    // the weak pointer is then empty.
    if (!container) throw std::logic_error("[Notification] The scheduler's container is gone");
    return container->Instantiate<LocalNotificationScheduler>();
}

}  // namespace Core::Notifications
