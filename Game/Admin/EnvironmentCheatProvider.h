/*
 * Declares a cheat provider whose only state is a shared server config, filled by the injector or
 * by SetServerConfig and read by Cheats.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Quorrel {
class ServerConfig;
}

namespace Game::Admin {

// The server environment switch in the "Debug" list; nothing without server settings.
class EnvironmentCheatProvider final : public Core::Admin::ICheatProvider,
                                       public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetServerConfig(std::shared_ptr<Core::Quorrel::ServerConfig> config) {
        _serverConfig = std::move(config);
    }

    std::vector<Core::Admin::CheatList> Cheats() override;
    // The largest 32-bit int, so no other provider can return a higher value.
    int Priority() const override { return 2147483647; }

private:
    std::shared_ptr<Core::Quorrel::ServerConfig> _serverConfig;
};

}  // namespace Game::Admin
