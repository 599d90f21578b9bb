/*
 * Shows the quit window and stops game time while it is open. A request is first checked against
 * the pause, input and lock state, and a refused one returns a finished task, so callers can await
 * either outcome. An accepted one holds the lock from before the window is shown until time runs
 * again.
 */
#include "Game/Quit/QuitManager.h"

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Game/Quit/QuitWindowModel.h"

namespace Game::Quit {

using Core::Interface::GameState::GameStateEvent;

void QuitManager::Inject(Engine::Container::Injector& injector) {
    _windows = injector.TryGet<Core::UI::WindowManager>();
}

void QuitManager::DeclareHandlers(Core::Events::HandlerTable<QuitManager>& t) {
    t.On(GameStateEvent::CHANGE, &QuitManager::OnStateChange, 0)
        .On(GameStateEvent::CHANGED, &QuitManager::OnStateChanged, 0);
}

Engine::Tasks::Task<> QuitManager::Show(std::string source) {
    auto system = Core::Common::EventSystemContainer::Instance();
    // An open quit window has itself set the time scale to 0; the lock also covers the wait before
    // that, while the window is still appearing.
    if (Engine::Runtime::Time::TimeScale() <= 0.f || (system && system->Counter() > 0) || _locked ||
        !_windows) {
        Engine::Log::Warning("[QuitManager] paused - " + source);
        return Engine::Tasks::CompletedTask();
    }
    return ShowAsync(std::move(source));
}

Engine::Tasks::Task<> QuitManager::ShowAsync(std::string source) {
    // Keeps the manager alive across the awaits, as its members are used after them.
    auto self = shared_from_this();
    _locked = true;
    auto model = std::make_shared<QuitWindowModel>(std::move(source));
    try {
        // At once: the player is waiting on the key, not on the queued popups.
        _windows->ShowInstant(model);
        co_await model->ShowCompletion();
        // Time stops only once the window has finished showing, and runs again as soon as hiding
        // begins rather than when it ends.
        Engine::Runtime::Time::SetTimeScale(0.f);
        co_await model->HideInitiation();
    } catch (...) {
        // The window went with its state, or failed: the game goes on either way.
    }
    // Placed after the catch so that both paths reach it; otherwise a failed window would leave
    // the game stopped and later requests refused.
    Engine::Runtime::Time::SetTimeScale(1.f);
    _locked = false;
}

}  // namespace Game::Quit
