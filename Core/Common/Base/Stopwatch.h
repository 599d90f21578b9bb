#pragma once

#include <chrono>

namespace Core::Common {

// Measures elapsed real time on the steady clock; starts stopped at zero.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() {
        if (_running) return;
        _startedAt = Clock::now();
        _running = true;
    }

    void Stop() {
        if (!_running) return;
        _elapsed += Clock::now() - _startedAt;
        _running = false;
    }

    // Stopped and back to zero.
    void Reset() {
        _elapsed = Clock::duration::zero();
        _running = false;
    }

    // Back to zero and running.
    void Restart() {
        Reset();
        Start();
    }

    bool IsRunning() const { return _running; }

    Clock::duration Elapsed() const { return _running ? _elapsed + (Clock::now() - _startedAt) : _elapsed; }
    double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

private:
    Clock::duration _elapsed = Clock::duration::zero();
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace Core::Common
