#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Analytics {

// Binds the play sessions, the analytics service and the deferred events, each made at
// once and registered with the set-up manager, and the attribution bridge (which uses the
// attribution SDK when it is bound).
class AnalyticsInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The developer switches, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Analytics
