#pragma once

#include <optional>

#include "Core/Common/Base/TimeSpan.h"
#include "Core/Common/Time/DateTime.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// Spaces successive waits by a fixed interval: calls made at one moment complete at now,
// now + interval, now + 2 intervals ...; calls spaced wider than the interval never wait.
class DelayChain {
public:
    explicit DelayChain(Core::Common::TimeSpan interval) : _interval(interval) {}

    Core::Common::TimeSpan Interval() const { return _interval; }

    // Books its slot when called (reading the game clock with the time-lapse), then waits
    // the remainder in scaled frame time. Touches nothing of the chain after booking, so the
    // chain may go away while a wait runs.
    Engine::Tasks::Task<> WaitNext(Engine::Tasks::CancellationToken token = {});

private:
    Core::Common::TimeSpan _interval;
    std::optional<Core::Common::LocalDateTime> _lastTime;
};

}  // namespace Game::Quillon
