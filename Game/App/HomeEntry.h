#pragma once

#include <memory>

#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Engine/Tasks/Task.h"
#include "Game/Core/CoreState.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Meta/MetaState.h"

namespace Game::App {

// The level start at the progression's current level: the active group's id and the index
// within that group (never the global level), with that source.
inline std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> CurrentLevelParams(
    const Game::Interface::Progression::IProgressionManager& progression, std::string source) {
    return std::make_shared<Game::Interface::GameFlow::CoreStateParams>(
        std::make_shared<Game::Interface::GameFlow::GameParams>(
            progression.ActiveGroupID(), progression.GroupLevelID(), std::move(source)));
}

// The one entry into the home state, for the starter and the gateway.
template <class TTransition>
Engine::Tasks::Task<> EnterHome(::Core::Interface::GameState::IGameStateManager& manager,
                                std::shared_ptr<::Core::Interface::Diagnostics::IScope> scope) {
    return manager.Enter<Game::Meta::MetaState, TTransition>(nullptr, std::move(scope));
}

}  // namespace Game::App
