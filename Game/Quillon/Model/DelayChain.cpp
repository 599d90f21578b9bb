/*
 * Books a time slot on each call: the first passes at once, later ones wait out what is left of
 * the interval.
 */
#include "Game/Quillon/Model/DelayChain.h"

#include <chrono>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

namespace {

Engine::Tasks::Task<> WaitSeconds(double seconds, Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, std::move(token));
}

Engine::Tasks::Task<> Completed() {
    co_return;
}

}  // namespace

Engine::Tasks::Task<> DelayChain::WaitNext(Engine::Tasks::CancellationToken token) {
    const auto now = Core::Common::TimeMachine::Now(true);
    if (_lastTime) {
        const auto remainder = (*_lastTime + _interval) - now;
        if (remainder > Core::Common::TimeSpan::zero()) {
            // Equals the previous slot plus the interval, so bookings stack: with a 2 s interval,
            // three calls at 10 s book 10, 12 and 14.
            _lastTime = now + remainder;
            return WaitSeconds(std::chrono::duration<double>(remainder).count(), std::move(token));
        }
    }
    _lastTime = now;
    return Completed();
}

}  // namespace Game::Quillon
