/*
 * Offers the server environment group as a "Debug" cheat list, built anew on each call from the
 * config stored last.
 */
#include "Game/Admin/EnvironmentCheatProvider.h"

#include "Core/Admin/Group.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Quorrel/ServerEnvironmentCheats.h"
#include "Engine/Container/Injector.h"

namespace Game::Admin {

void EnvironmentCheatProvider::Inject(Engine::Container::Injector& injector) {
    // The config is optional: Cheats tests the pointer and returns no list when it is null.
    _serverConfig = injector.TryGet<Core::Quorrel::ServerConfig>();
}

std::vector<Core::Admin::CheatList> EnvironmentCheatProvider::Cheats() {
    if (!_serverConfig) return {};
    return {Core::Admin::CheatList("Debug",
                                   std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
                                       Core::Quorrel::ServerEnvironmentGroup(_serverConfig)},
                                   0)};
}

}  // namespace Game::Admin
