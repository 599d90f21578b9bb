#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"

namespace Engine::Container {
class Container;
}

namespace Core::Notifications {

class INotificationScheduler;

// Makes the platform scheduler through the container, so that its collaborators are filled.
class NotificationSchedulerFactory final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    std::shared_ptr<INotificationScheduler> Create();

private:
    // Weak: the container holds this factory.
    std::weak_ptr<Engine::Container::Container> _container;
};

}  // namespace Core::Notifications
