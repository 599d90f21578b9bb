#pragma once

#include <memory>

#include "Core/GameState/GameState.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Core/CoreStateContext.h"
#include "Game/Core/CoreStateController.h"

namespace Game::LevelPlay {

// The state in which one level is played; entered only through the game-state gateway with
// a CoreStateParams. Its scene context installs the level scene (CoreSceneTemplates); the
// level is loaded by the scene's ICoreStateResourceLoader and released on exit.
class CoreState final : public ::Core::GameState::GameState<CoreStateContext, CoreStateController, CoreHUD> {
protected:
    Engine::Tasks::Task<> LoadResources(
        std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) override;
    void UnloadResources() override;
};

}  // namespace Game::LevelPlay
