/*
 * Advances the level's clock from Tick and decides when it may run. Game events switch the started
 * flag, window events fill a list of blockers from which the paused flag is derived, and a
 * countdown sets the waiting flag; Advance does nothing unless all three allow it. A permitted
 * tick adds its time to the context, then tells the subscribers, then tests the time-out, so
 * subscribers already see the new time.
 */
#include "Game/Quillon/Manager/QuillonTimeManager.h"

#include <algorithm>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Interface/UI/WindowEventTypes.h"
#include "Engine/Container/Injector.h"
#include "Engine/Runtime/Time.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

void QuillonTimeManager::DeclareHandlers(Core::Events::HandlerTable<QuillonTimeManager>& t) {
    t.On(CoreGameplayEvent::START_GAME, &QuillonTimeManager::OnGameStart)
        .On(CoreGameplayEvent::REVIVE, &QuillonTimeManager::OnRevive)
        .On(CoreGameplayEvent::CONTINUE_GAME, &QuillonTimeManager::OnGameContinue)
        .On(Core::Interface::UI::WindowEventTypes::SHOW_PREPARATION, &QuillonTimeManager::OnWindowOpening, 0,
            "Model")
        .On(Core::Interface::UI::WindowEventTypes::HIDE_COMPLETION, &QuillonTimeManager::OnWindowClosed, 0,
            "Model");
}

void QuillonTimeManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _context = injector.Get<QuillonGameContext>();
}

void QuillonTimeManager::Dispose() {
    _windowBlockers.clear();
    RecomputePause();
}

float QuillonTimeManager::ReviveTimeAmount() const {
    return static_cast<float>(QuillonGameContext::ReviveTimeSeconds);
}

void QuillonTimeManager::Tick() {
    DropEndedWindows();
    Advance(Engine::Runtime::Time::DeltaTime());
}

void QuillonTimeManager::Advance(float seconds) {
    if (!_started || _paused || _waiting) return;
    _context->AddTimePassed(seconds);
    _onGameTick.Invoke(seconds);
    // The subscribers ran in between: read the clock again.
    const auto level = _context->GetLevelData();
    // Without level data, or with a time below 1, there is no time-out. The 0.99 ends the level
    // slightly early: a level of 60 seconds ends once 59.01 have passed.
    const int levelTime = level ? level->LevelTime : 0;
    if (levelTime >= 1 && _context->TimePassed() + 0.99f >= static_cast<float>(levelTime)) {
        // Cleared before the dispatch, so that a handler which continues the game at once is not
        // overruled afterwards.
        _started = false;
        _dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::END_GAME));
    }
}

void QuillonTimeManager::OnGameStart() {
    _started = true;
}

// Gives time back as a negative step; the started flag is left to OnGameStart and OnGameContinue.
void QuillonTimeManager::OnRevive() {
    _context->AddTimePassed(-ReviveTimeAmount());
}

void QuillonTimeManager::OnGameContinue() {
    _started = true;
    // A tick of zero length reaches the subscribers without moving the clock.
    _onGameTick.Invoke(0.f);
}

void QuillonTimeManager::OnWindowOpening(const std::shared_ptr<Core::Interface::UI::IUILifecycle>& model) {
    if (!model) return;
    _windowBlockers.push_back({model, model->HideCompletion()});
    // Done before the event goes out, so its listeners already find the clock paused.
    RecomputePause();
    _dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::PAUSED));
}

void QuillonTimeManager::OnWindowClosed(const std::shared_ptr<Core::Interface::UI::IUILifecycle>& model) {
    const auto it = std::find_if(_windowBlockers.begin(), _windowBlockers.end(),
                                 [&](const Blocker& blocker) { return blocker.model == model; });
    // Takes one entry only: a model shown twice keeps blocking until its other entry goes too.
    if (it != _windowBlockers.end()) _windowBlockers.erase(it);
    RecomputePause();
}

void QuillonTimeManager::DropEndedWindows() {
    if (_windowBlockers.empty()) return;
    std::erase_if(_windowBlockers, [](const Blocker& blocker) {
        if (!blocker.hideCompletion.IsCompleted()) return false;
        // Observed here, so that a failed hide is not reported as an unobserved failure.
        if (blocker.hideCompletion.IsFaulted()) (void)blocker.hideCompletion.Exception();
        return true;
    });
    RecomputePause();
}

}  // namespace Game::Quillon
