#pragma once

#include <memory>

#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/Installer.h"

namespace Engine::Container {
class Container;
}

namespace Core::Quorrel {

// Binds the server configuration asset as a single instance, initialised with the
// container's services (its environment and the mirror sets are in place from then on).
class ServerConfigInstaller : public Engine::Container::Installer {
public:
    explicit ServerConfigInstaller(std::shared_ptr<ServerConfig> config) : _config(std::move(config)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ServerConfig> _config;
};

}  // namespace Core::Quorrel
