/*
 * Measures play time by moving the start forward over each finished pause, so the reading stays a
 * simple difference of two timestamps. Events and direct calls raise a request count at once and
 * lower it through tasks that land a frame later; Check turns changes of that count into pausing
 * and resuming. Windows also get a numbered hold, so that the hide event and the end of the hide
 * phase together release one request.
 */
#include "Game/CoreKernel/Timer/GamePlayStopWatch.h"

#include <algorithm>
#include <utility>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Interface/UI/WindowEventTypes.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"

namespace Game::CoreKernel::Timer {

// UNFOCUS and PAUSE each open a request, so when both arrive the watch runs again only after two
// releases.
void GamePlayStopWatch::DeclareHandlers(Core::Events::HandlerTable<GamePlayStopWatch>& t) {
    using Core::Events::ApplicationEventSignal;
    using Core::Interface::Advert::AdvertEvent;
    using Core::Interface::UI::WindowEventTypes;
    t.On(WindowEventTypes::SHOW_INITIATION, &GamePlayStopWatch::OnWindowShowInitiation, 0, "Model")
        .On(WindowEventTypes::HIDE_COMPLETION, &GamePlayStopWatch::OnWindowHideCompletion, 0, "Model")
        .On(AdvertEvent::DISPLAY, &GamePlayStopWatch::OnAdvertDisplay, 0, "AdvertType")
        .On(AdvertEvent::DISPLAYED, &GamePlayStopWatch::OnAdvertDisplayed, 0, "AdvertType")
        .On(ApplicationEventSignal::PAUSE, &GamePlayStopWatch::Pause)
        .On(ApplicationEventSignal::UNFOCUS, &GamePlayStopWatch::Pause)
        .On(ApplicationEventSignal::FOCUS, &GamePlayStopWatch::Resume)
        .On(ApplicationEventSignal::RESUME, &GamePlayStopWatch::Resume);
}

float GamePlayStopWatch::Now() {
    return static_cast<float>(Engine::Runtime::Time::TimeSinceStart());
}

// Static with a weak pointer, so a waiting task neither keeps the watch alive nor touches a
// destroyed one.
Engine::Tasks::Task<> GamePlayStopWatch::ReleaseNextFrame(std::weak_ptr<GamePlayStopWatch> self) {
    co_await Engine::Tasks::NextFrame();
    if (auto alive = self.lock()) alive->Release();
}

Engine::Tasks::Task<> GamePlayStopWatch::ReleaseWhenHidden(std::weak_ptr<GamePlayStopWatch> self,
                                                           Engine::Tasks::Task<> hidden, std::uint64_t id) {
    try {
        co_await hidden;
    } catch (...) {
        // A failed or cancelled hide ends the showing all the same.
    }
    if (auto alive = self.lock()) alive->ReleaseWindow(id);
}

// The crown outranks a pause, so a watch crowned while paused counts that pause up to the crown.
float GamePlayStopWatch::Elapsed() const {
    const float end = _crown ? _crownTimestamp : _mutex >= 1 ? _pauseTimestamp : Now();
    return end - _beginTimestamp;
}

void GamePlayStopWatch::Begin() {
    _beginTimestamp = Now();
}

void GamePlayStopWatch::Crown() {
    _crown = true;
    _crownTimestamp = Now();
}

void GamePlayStopWatch::Pause() {
    Request();
}

void GamePlayStopWatch::Resume() {
    DeferRelease();
}

void GamePlayStopWatch::Request() {
    ++_mutex;
    Check();
}

void GamePlayStopWatch::DeferRelease() {
    ReleaseNextFrame(weak_from_this()).Forget();
}

void GamePlayStopWatch::Release() {
    // Clamped so that a surplus release cannot cancel a later request.
    _mutex = std::max(0, _mutex - 1);
    Check();
}

void GamePlayStopWatch::Check() {
    // The count still changes after the crown, but the timestamps no longer do.
    if (_crown) return;
    if (_pause) {
        if (_mutex != 0) return;
        _pause = false;
        // Begun at 4, paused at 14 and released at 19.5, the start moves to 9.5; at 24 the reading
        // is 14.5.
        _beginTimestamp += Now() - _pauseTimestamp;
    } else if (_mutex >= 1) {
        _pause = true;
        _pauseTimestamp = Now();
    }
}

void GamePlayStopWatch::OnWindowShowInitiation(const Lifecycle& model) {
    const std::uint64_t id = _nextWindow++;
    _windows.push_back({id, model});
    Request();
    if (!model) return;
    // Any end of the hide completion phase (success, failure, cancellation by the model's
    // end) releases this show's request, if its event did not already.
    ReleaseWhenHidden(weak_from_this(), model->HideCompletion(), id).Forget();
}

void GamePlayStopWatch::OnWindowHideCompletion(const Lifecycle& model) {
    // Compares ownership, not addresses, which also works for expired models and matches null with
    // null. If one model has several holds, the oldest goes first.
    const auto it = std::find_if(_windows.begin(), _windows.end(), [&](const WindowHold& hold) {
        return !hold.model.owner_before(model) && !model.owner_before(hold.model);
    });
    if (it != _windows.end()) ReleaseWindow(it->id);
}

void GamePlayStopWatch::ReleaseWindow(std::uint64_t id) {
    const auto it =
        std::find_if(_windows.begin(), _windows.end(), [&](const WindowHold& hold) { return hold.id == id; });
    // Whichever of the two release paths comes second finds no hold and stops here.
    if (it == _windows.end()) return;
    _windows.erase(it);
    DeferRelease();
}

void GamePlayStopWatch::OnAdvertDisplay(Core::Interface::Advert::AdvertType type) {
    if (type != Core::Interface::Advert::AdvertType::Banner) Request();
}

void GamePlayStopWatch::OnAdvertDisplayed(Core::Interface::Advert::AdvertType type) {
    if (type != Core::Interface::Advert::AdvertType::Banner) DeferRelease();
}

}  // namespace Game::CoreKernel::Timer
