#pragma once

#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Installer.h"

namespace Core::Cache {

// Binds the cache manager as a single instance, made at once, behind itself, its late
// tick and (in admin builds) its cheats.
class CacheInstaller : public Engine::Container::Installer {
public:
    explicit CacheInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _admin;
};

}  // namespace Core::Cache
