#pragma once

#include <memory>

#include "Core/GameState/GameState.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Meta/MetaStateController.h"

namespace Game::Meta {

// The home screen's game state, entered through the gateway's EnterMeta.
class MetaState final : public Core::GameState::GameState<MetaStateContext, MetaStateController, MetaHUD> {
protected:
    // The home resource loader bound in the home scene, when there is one.
    Engine::Tasks::Task<> LoadResources(std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;
    void UnloadResources() override;
};

}  // namespace Game::Meta
