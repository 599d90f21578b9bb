/*
 * Polls a function for the remaining seconds and turns changes into label text and callbacks. Both
 * Countdown forms store that function and run UpdateTimer at once; afterwards the late tick and
 * focus changes run it again. The last shown value, clamped at 0, decides whether anything
 * changed, and _completed keeps completion from repeating while the countdown stays at zero.
 */
#include "Core/UI/Base/Timer.h"

#include <utility>

#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Localization/LocalizationModule.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

// The deadline is fixed at the call. Started at clock time 1000 with 90 seconds it is 1090, so a
// read at 1030 gives 60.
Timer& Timer::Countdown(std::int64_t seconds, Formatter formatter) {
    const std::int64_t deadline = Core::Common::TimeMachine::NowUnixSeconds(true) + seconds;
    return Countdown([deadline] { return deadline - Core::Common::TimeMachine::NowUnixSeconds(true); },
                     std::move(formatter));
}

Timer& Timer::Countdown(RemainingSeconds countdown, Formatter formatter) {
    _formatter = std::move(formatter);
    // Without this, restarting at zero after an earlier completion would fire nothing, as the
    // shown value stays 0.
    _completed = false;
    _countdown = std::move(countdown);
    UpdateTimer();
    // Once more, so the label is right even when the shown value did not change.
    UpdateLabel();
    return *this;
}

std::string Timer::ShortFormat(std::int64_t seconds) {
    return Core::Common::Time::Format(seconds, Core::Common::TimeFormat::d_h_m_s_short, " ");
}

Timer& Timer::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Timer& Timer::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Timer& Timer::Cleanup(bool cleanup) {
    _cleanup = cleanup;
    return *this;
}

void Timer::Reset() {
    _countdown = nullptr;
}

void Timer::UpdateTimer() {
    if (!_countdown) return;
    // The callbacks may reset the timer or destroy its object: hold the component.
    auto self = SharedFromThis<Timer>();
    const std::int64_t remaining = _countdown();
    const std::int64_t shown = remaining > 0 ? remaining : 0;
    if (shown != _seconds) {
        _seconds = shown;
        UpdateLabel();
        // A deadline that moves from 0 back to 5 arms completion again.
        _completed = false;
        if (auto onUpdate = _onUpdate) onUpdate();
    }
    if (remaining > 0 || _completed) return;
    _completed = true;
    // Copied first, because the cleanup below may empty the member before the call.
    auto onComplete = _onComplete;
    if (_cleanup) {
        _onUpdate = nullptr;
        _onComplete = nullptr;
    }
    if (onComplete) onComplete();
}

void Timer::UpdateLabel() {
    // At zero a live locale with a key writes the text; otherwise the formatter does, also for
    // zero.
    if (auto locale = _locale.lock(); _seconds == 0 && locale && !locale->Key().empty()) {
        locale->Localize();
        return;
    }
    if (auto target = _target.lock(); target && _formatter) target->SetText(_formatter(_seconds));
}

void Timer::Awake() {
    if (_target.expired()) _target = GetComponent<Engine::UI::Text>();
}

void Timer::OnEnable() {
    std::weak_ptr<Timer> weak = SharedFromThis<Timer>();
    auto onFocus = [weak] {
        if (auto timer = weak.lock(); timer && timer->IsActiveAndEnabled()) timer->UpdateTimer();
    };
    auto& events = Engine::Runtime::MainLoop::Instance().Events();
    _focus = events.Focus.Add(onFocus);
    _unfocus = events.Unfocus.Add(onFocus);
}

void Timer::OnDisable() {
    auto& events = Engine::Runtime::MainLoop::Instance().Events();
    events.Focus.Remove(_focus);
    events.Unfocus.Remove(_unfocus);
}

void Timer::LateUpdate() {
    UpdateTimer();
}

void Timer::OnDestroy() {
    _onComplete = nullptr;
    _completed = false;
}

}  // namespace Core::UI
