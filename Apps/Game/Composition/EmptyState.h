#pragma once

#include "Core/GameState/GameState.h"
#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Core/Interface/GameState/IGameStateParams.h"
#include "Engine/Tasks/Task.h"

namespace Apps::Game::Composition {

class EmptyStateContext
    : public Core::Interface::GameState::GameStateContext<Core::Interface::GameState::IGameStateParams> {
public:
    using GameStateContext::GameStateContext;
};

class EmptyStateController : public Core::Interface::GameState::IGameStateController {
public:
    Engine::Tasks::Task<> Initialize() override { return Engine::Tasks::CompletedTask(); }
    void Dispose() override {}
};

class EmptyStateHUD {};

// The empty debug state: a plain screen with the title and the build, entered when no
// other state applies.
class EmptyState final
    : public Core::GameState::GameState<EmptyStateContext, EmptyStateController, EmptyStateHUD> {};

}  // namespace Apps::Game::Composition
