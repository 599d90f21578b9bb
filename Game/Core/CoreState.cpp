/*
 * Passes the state's loading and unloading on to its controller; without a controller, loading
 * counts as finished at once.
 */
#include "Game/Core/CoreState.h"

namespace Game::LevelPlay {

Engine::Tasks::Task<> CoreState::LoadResources(std::shared_ptr<::Core::Interface::Diagnostics::IScope>) {
    if (auto controller = Controller()) return controller->LoadResources();
    return Engine::Tasks::CompletedTask();
}

void CoreState::UnloadResources() {
    if (auto controller = Controller()) controller->UnloadResources();
}

}  // namespace Game::LevelPlay
