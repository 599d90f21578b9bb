#pragma once

#include <memory>

#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/GameState/IGameState.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/IGameStateParams.h"
#include "Core/Interface/GameState/StateType.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueueExecutor;
}
namespace Core::Interface::Diagnostics {
class IDiagnostics;
}

namespace Core::GameState {

class GameStateHolder;

// Changes states behind a transition, in one fixed order: transition shown
// (SHOW_INITIATION, SHOW_COMPLETION), "GameStateEvent.CHANGE", action queue terminated, old
// state exited, holder written (and the "Game.PrevState" / "Game.CurrState" tags), new
// scene switched in, queue prepared, new state entered, "GameStateEvent.CHANGED",
// transition hidden (HIDE_INITIATION, HIDE_COMPLETION), queue executed,
// "GameStateEvent.READY". A request while a change runs (also one from a handler of those
// events) is refused with "[GameState] State change while loading: {0} -> {1}".
//
// A change that fails ends at the failing step: its task fails with the error, which is
// logged as "[GameState] State change failed: {0} -> {1}" followed by the error's own text,
// and the machine accepts the next request (it does not stay locked in the transition).
//
// The diagnostics service and the action queue are optional.
class GameStateManager final : public Core::Interface::GameState::IGameStateManager,
                               public Engine::Container::IInjectable,
                               public std::enable_shared_from_this<GameStateManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> EnterState(StateRequest request,
                                     std::shared_ptr<Core::Interface::GameState::IGameStateParams> params,
                                     std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;

    bool InTransition() const { return _inTransition; }
    // The current state object; null before the first change.
    const std::shared_ptr<Core::Interface::GameState::IGameState>& State() const { return _state; }

private:
    Engine::Tasks::Task<> Change(StateRequest request,
                                 std::shared_ptr<Core::Interface::GameState::IGameStateParams> params,
                                 std::shared_ptr<Core::Interface::Diagnostics::IScope> scope);
    void SendState(const char* type, Core::Interface::GameState::StateType prev,
                   Core::Interface::GameState::StateType curr);
    void SendTransition(const char* type, Core::Interface::GameState::StateType prev,
                        Core::Interface::GameState::StateType curr);

    std::weak_ptr<Engine::Container::Container> _instantiator;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<GameStateHolder> _stateHolder;
    std::shared_ptr<Core::Interface::Diagnostics::IDiagnostics> _diagnostics;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueueExecutor> _executor;
    std::shared_ptr<Core::Interface::GameState::IGameState> _state;
    bool _inTransition = false;
};

}  // namespace Core::GameState
