/*
 * Takes the state manager from the injector and, on Go, starts a change to EmptyState through the
 * default transition.
 */
#include "Game/Empty/EmptyButtonHelper.h"

#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Empty/EmptyState.h"

namespace Game::Empty {

void EmptyButtonHelper::Inject(Engine::Container::Injector& injector) {
    _stateManager = injector.Get<::Core::Interface::GameState::IGameStateManager>();
}

void EmptyButtonHelper::Go() {
    if (!_stateManager) {
        Engine::Log::Error("[EmptyButtonHelper] Not injected: the empty state is not entered");
        return;
    }
    // The task is not awaited, so Go returns without waiting for the change to finish.
    _stateManager->Enter<EmptyState, ::Core::Transitions::DefaultTransition>().Forget();
}

}  // namespace Game::Empty
