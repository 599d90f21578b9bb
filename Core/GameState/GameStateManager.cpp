#include "Core/GameState/GameStateManager.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Events/EventDispatcher.h"
#include "Core/GameState/GameStateHolder.h"
#include "Core/Interface/ActionQueue/IActionQueueExecutor.h"
#include "Core/Interface/Diagnostics/IDiagnostics.h"
#include "Core/Interface/Diagnostics/ScopeGuard.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/TransitionEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::GameState {

using Core::Interface::Diagnostics::IScope;
using Core::Interface::Diagnostics::ScopeGuard;
using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::IGameStateParams;
using Core::Interface::GameState::StateType;
using Core::Interface::GameState::TransitionEvent;
using Engine::Tasks::Task;

namespace {}  // namespace

void GameStateManager::Inject(Engine::Container::Injector& injector) {
    _instantiator = injector.Source().weak_from_this();
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _stateHolder = injector.Get<GameStateHolder>();
    _diagnostics = injector.TryGet<Core::Interface::Diagnostics::IDiagnostics>();
    _executor = injector.TryGet<Core::Interface::ActionQueue::IActionQueueExecutor>();
}

Task<> GameStateManager::EnterState(StateRequest request, std::shared_ptr<IGameStateParams> params,
                                    std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    const std::string from = StateType::Of(_state.get()).FullName();
    const std::string to = request.state.FullName();
    if (_inTransition) {
        Engine::Log::Error(fmt::format("[GameState] State change while loading: {} -> {}", from, to));
        co_return;
    }
    ScopeGuard own;
    if (!scope && _diagnostics) {
        own = ScopeGuard(_diagnostics->StartScope("GameState", "Enter", fmt::format("{} -> {}", from, to)));
        scope = own.Scope();
    }
    co_await Change(std::move(request), std::move(params), std::move(scope));
}

Task<> GameStateManager::Change(StateRequest request, std::shared_ptr<IGameStateParams> params,
                                std::shared_ptr<IScope> scope) {
    auto self = shared_from_this();
    _inTransition = true;
    const std::string from = StateType::Of(_state.get()).FullName();
    const std::string to = request.state.FullName();
    std::exception_ptr failure;
    try {
        auto container = _instantiator.lock();
        if (!container || container->IsTornDown())
            throw std::logic_error("[GameState] The container is gone");
        auto state = request.makeState(*container);
        auto transition = request.makeTransition(*container);
        const StateType prev = StateType::Of(_state.get());
        const StateType next = StateType::Of(state.get());
        {
            auto child = ScopeGuard::Child(scope, "Transition.Show");
            SendTransition(TransitionEvent::SHOW_INITIATION, prev, next);
            co_await transition->Show();
            SendTransition(TransitionEvent::SHOW_COMPLETION, prev, next);
        }
        SendState(GameStateEvent::CHANGE, prev, next);
        if (_executor) _executor->Terminate();
        if (auto old = _state) {
            auto child = ScopeGuard::Child(scope, "PrevState.Exit");
            co_await old->Exit(child.Scope());
        }
        _stateHolder->SetParams(std::move(params));
        _stateHolder->SetPrevState(prev);
        _stateHolder->SetCurrState(next);
        if (_diagnostics) {
            _diagnostics->SetTags({{"Game.PrevState", prev ? prev.FullName() : std::string("NULL")},
                                   {"Game.CurrState", next.FullName()}});
        }
        _state = std::move(state);
        {
            auto child = ScopeGuard::Child(scope, "GameScene.Switch");
            auto entering = _state;
            co_await entering->SwitchScene(child.Scope());
        }
        if (_executor) _executor->Prepare();
        {
            auto child = ScopeGuard::Child(scope, "CurrState.Enter");
            auto entering = _state;
            co_await entering->Enter(child.Scope());
        }
        SendState(GameStateEvent::CHANGED, _stateHolder->PrevState(), _stateHolder->CurrState());
        {
            auto child = ScopeGuard::Child(scope, "Transition.Hide");
            SendTransition(TransitionEvent::HIDE_INITIATION, _stateHolder->PrevState(),
                           _stateHolder->CurrState());
            co_await transition->Hide();
            SendTransition(TransitionEvent::HIDE_COMPLETION, _stateHolder->PrevState(),
                           _stateHolder->CurrState());
        }
        if (_executor) _executor->Execute();
        SendState(GameStateEvent::READY, _stateHolder->PrevState(), _stateHolder->CurrState());
    } catch (...) {
        failure = std::current_exception();
    }
    _inTransition = false;
    if (failure) {
        Engine::Log::Error(fmt::format("[GameState] State change failed: {} -> {}", from, to));
        Engine::Log::Error(Engine::Text::DescribeException(failure));
        std::rethrow_exception(failure);
    }
}

void GameStateManager::SendState(const char* type, StateType prev, StateType curr) {
    _dispatcher->Dispatch(GameStateEvent(type, prev, curr));
}

void GameStateManager::SendTransition(const char* type, StateType prev, StateType curr) {
    _dispatcher->Dispatch(TransitionEvent(type, prev, curr));
}

}  // namespace Core::GameState
