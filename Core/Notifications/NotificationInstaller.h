#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Notifications {

// The scheduler factory, the tracker and the notification manager (made at once and set up
// by the set-up manager). Producers are bound by their features' installers; the manager
// receives every bound one. The platform's local notifications must be bound.
class NotificationInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The developer cheats; admin builds only.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Notifications
