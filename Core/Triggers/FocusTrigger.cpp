/*
 * Times absences: the first leave event stores the time in _leftAt, and the first return takes it
 * out and fires if enough time has passed. Further events of the same kind find the optional
 * already set or already empty and do nothing.
 */
#include "Core/Triggers/FocusTrigger.h"

#include <chrono>

#include "Core/Events/ApplicationEventSignal.h"

namespace Core::Triggers {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FocusTrigger::FocusTrigger() : _clock(&SteadySeconds) {}

void FocusTrigger::DeclareHandlers(Core::Events::HandlerTable<FocusTrigger>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::FOCUS, &FocusTrigger::OnReturn)
        .On(ApplicationEventSignal::RESUME, &FocusTrigger::OnReturn)
        .On(ApplicationEventSignal::UNFOCUS, &FocusTrigger::OnLeave)
        .On(ApplicationEventSignal::PAUSE, &FocusTrigger::OnLeave);
}

void FocusTrigger::SetClock(Clock clock) {
    _clock = clock ? std::move(clock) : Clock(&SteadySeconds);
}

void FocusTrigger::OnLeave() {
    if (!_leftAt) _leftAt = _clock();
}

void FocusTrigger::OnReturn() {
    if (!_leftAt) return;
    const double away = _clock() - *_leftAt;
    // Cleared before firing, so a short absence is dropped too and callbacks already see IsAway as
    // false.
    _leftAt.reset();
    if (away >= MinimumAbsence) Fire();
}

}  // namespace Core::Triggers
