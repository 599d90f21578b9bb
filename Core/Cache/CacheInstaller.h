#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Cache {

// Binds the cache manager as a single instance, made at once, behind itself and its late
// tick; BindCheats puts the same manager behind its cheats.
class CacheInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Cache
