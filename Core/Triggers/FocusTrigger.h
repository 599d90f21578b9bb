#pragma once

#include <functional>
#include <optional>

#include "Core/Triggers/ActionQueueTrigger.h"

namespace Core::Triggers {

// A return to the app after at least 30 seconds away, measured on a monotonic clock from
// the first leave event ("ApplicationEventSignal.UNFOCUS" or "ApplicationEventSignal.PAUSE")
// to the first return event ("ApplicationEventSignal.FOCUS" or
// "ApplicationEventSignal.RESUME"); one absence fires at most once.
class FocusTrigger final : public Core::Events::HandlesEvents<FocusTrigger, ActionQueueTrigger> {
public:
    static constexpr double MinimumAbsence = 30.0;
    // Seconds on a monotonic clock.
    using Clock = std::function<double()>;

    FocusTrigger();

    static void DeclareHandlers(Core::Events::HandlerTable<FocusTrigger>& t);
    void OnLeave();
    void OnReturn();

    bool IsAway() const { return _leftAt.has_value(); }
    // The steady clock unless set (tests move their own).
    void SetClock(Clock clock);

private:
    Clock _clock;
    // The stopwatch exists only while the app is away.
    std::optional<double> _leftAt;
};

}  // namespace Core::Triggers
