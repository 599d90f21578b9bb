/*
 * Turns a quit request into a confirmation prompt and ends the main loop only on a confirmed
 * answer. Game state events set and clear a flag that, with the time scale and the input block
 * counter, decides whether Show may open the prompt. Show then suspends until the prompt has
 * hidden and reads its result.
 */
#include "Core/UI/QuitManager.h"

#include <utility>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/UI/PromptWindowModel.h"
#include "Core/UI/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

using Core::Interface::GameState::GameStateEvent;

void QuitManager::Inject(Engine::Container::Injector& injector) {
    // The manager may be absent; Show then returns without a prompt.
    _windowManager = injector.TryGet<WindowManager>();
}

void QuitManager::DeclareHandlers(Core::Events::HandlerTable<QuitManager>& t) {
    t.On(GameStateEvent::CHANGE, &QuitManager::OnStateChange)
        .On(GameStateEvent::READY, &QuitManager::OnStateReady);
}

bool QuitManager::Paused() const {
    // The flag is set from a state's CHANGE event until its READY event.
    if (Engine::Runtime::Time::TimeScale() <= 0.f || _changing) return true;
    auto system = Core::Common::EventSystemContainer::Instance();
    return system && system->Counter() > 0;
}

Engine::Tasks::Task<> QuitManager::Show(std::string source) {
    if (Paused()) {
        Engine::Log::Warning("[QuitManager] paused - " + source);
        co_return;
    }
    auto windows = _windowManager;
    if (!windows) co_return;
    auto prompt = std::make_shared<PromptWindowModel>(Title, Description);
    prompt->Confirm = ConfirmText;
    prompt->Decline = DeclineText;
    prompt->Source = std::move(source);
    // At once: the player is waiting on the key, not on the queued popups.
    windows->ShowInstant(prompt);
    try {
        // After this wait only the local prompt is read, so nothing of this object is touched once
        // the coroutine resumes.
        co_await prompt->HideCompletion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;  // the prompt went with its state
    }
    // A prompt closed with any other result leaves the game running.
    if (prompt->Result == prompt->ConfirmResult) Engine::Runtime::MainLoop::Instance().RequestQuit();
}

}  // namespace Core::UI
