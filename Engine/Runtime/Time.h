#pragma once

#include <cstdint>

namespace Engine::Runtime {

// The engine's frame clock. The main loop advances it once per frame; game logic reads
// it. Scaled values follow TimeScale (0 freezes every scaled wait), unscaled ones do not.
class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }
    static std::int64_t FrameCount() { return _frameCount; }
    // Scaled seconds since start.
    static double TimeSinceStart() { return _time; }
    // Unscaled seconds since start (advanced by the loop, so test loops control it too).
    static double RealtimeSinceStartup() { return _realtime; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Called by the loop at the start of a frame.
    static void BeginFrame(float unscaledDelta) {
        _unscaledDeltaTime = unscaledDelta;
        _deltaTime = unscaledDelta * _timeScale;
        _time += _deltaTime;
        _realtime += unscaledDelta;
        ++_frameCount;
    }

    static void Reset() {
        _deltaTime = 0.f;
        _unscaledDeltaTime = 0.f;
        _timeScale = 1.f;
        _frameCount = 0;
        _time = 0.0;
        _realtime = 0.0;
        _targetFrameRate = 60;
    }

private:
    static inline float _deltaTime = 0.f;
    static inline float _unscaledDeltaTime = 0.f;
    static inline float _timeScale = 1.f;
    static inline std::int64_t _frameCount = 0;
    static inline double _time = 0.0;
    static inline double _realtime = 0.0;
    static inline int _targetFrameRate = 60;
};

}  // namespace Engine::Runtime
