#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Admin/CheatItem.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Quorrel {

// The developer cheats of the live-ops client (admin builds only): the server environment,
// the live-ops environment, the game clock as server time, inspection, refresh and cleanup
// of campaigns and A/B tests, and the controls of the A/B tests the service reported. The
// client and the server configuration are injected. Main thread only.
class QuorrelAdmin : public Core::Admin::ICheatProvider,
                     public Engine::Container::IInjectable,
                     public std::enable_shared_from_this<QuorrelAdmin> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // The same collaborators by hand (tests, tools).
    void SetManager(std::shared_ptr<QuorrelManager> manager) { _manager = std::move(manager); }
    void SetServerConfig(std::shared_ptr<ServerConfig> config) { _serverConfig = std::move(config); }

    // The "Quorrel" list (priority 450).
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 2; }
    // The controls of the first admin A/B test with the id; empty when there is none.
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildControls(std::string_view id);

private:
    std::shared_ptr<QuorrelManager> _manager;
    std::shared_ptr<ServerConfig> _serverConfig;
};

}  // namespace Core::Quorrel
