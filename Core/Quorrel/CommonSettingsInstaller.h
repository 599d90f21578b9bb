#pragma once

#include <memory>

#include "Core/Common/Device/StoreConfig.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/Installer.h"

namespace Core::Quorrel {

// Binds the two settings assets the whole system shares: the server configuration and the
// store links (rate-us and update prompts). An asset that is not set is not bound.
class CommonSettingsInstaller : public Engine::Container::Installer {
public:
    CommonSettingsInstaller(std::shared_ptr<ServerConfig> serverConfig,
                            std::shared_ptr<Core::Common::StoreConfig> storeConfig)
        : _serverConfig(std::move(serverConfig)), _storeConfig(std::move(storeConfig)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ServerConfig> _serverConfig;
    std::shared_ptr<Core::Common::StoreConfig> _storeConfig;
};

}  // namespace Core::Quorrel
