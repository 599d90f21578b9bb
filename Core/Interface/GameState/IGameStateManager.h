#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/GameState/IGameState.h"
#include "Core/Interface/GameState/IGameStateParams.h"
#include "Core/Interface/GameState/IGameStateTransition.h"
#include "Core/Interface/GameState/StateType.h"
#include "Engine/Container/Container.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// Changes the game state:
//
//     co_await manager->Enter<MetaState, DefaultTransition>();
//     co_await manager->Enter<CoreState, LoadingTransition>(params, scope);
//
// The task completes when the change has finished ("GameStateEvent.READY" sent), or at once
// when the request is refused because another change runs. A refused request never throws.
class IGameStateManager {
public:
    // What Enter hands to the implementation: the two classes and how to make them through
    // the manager's container (their injection runs then).
    struct StateRequest {
        StateType state;
        StateType transition;
        std::function<std::shared_ptr<IGameState>(Engine::Container::Container&)> makeState;
        std::function<std::shared_ptr<IGameStateTransition>(Engine::Container::Container&)> makeTransition;
    };

    virtual ~IGameStateManager() = default;

    template <class TState, class TTransition>
    Engine::Tasks::Task<> Enter(std::shared_ptr<IGameStateParams> params = nullptr,
                                std::shared_ptr<Core::Interface::Diagnostics::IScope> scope = nullptr) {
        static_assert(std::is_base_of_v<IGameState, TState>, "TState must be a game state");
        static_assert(std::is_base_of_v<IGameStateTransition, TTransition>,
                      "TTransition must be a transition");
        StateRequest request;
        request.state = StateType::Of<TState>();
        request.transition = StateType::Of<TTransition>();
        request.makeState = [](Engine::Container::Container& container) -> std::shared_ptr<IGameState> {
            return container.Instantiate<TState>();
        };
        request.makeTransition =
            [](Engine::Container::Container& container) -> std::shared_ptr<IGameStateTransition> {
            return container.Instantiate<TTransition>();
        };
        return EnterState(std::move(request), std::move(params), std::move(scope));
    }

    // The untyped form of Enter.
    virtual Engine::Tasks::Task<> EnterState(StateRequest request, std::shared_ptr<IGameStateParams> params,
                                             std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
};

}  // namespace Core::Interface::GameState
