#pragma once

#include <chrono>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Runtime/WorkerWait.h"

namespace Engine::Runtime {

// Steps the shared main loop with fixed deltas. Creating one resets the clock and the
// loop's subscriptions, so each test starts from frame 0.
class TestLoop {
public:
    TestLoop() {
        MainLoop::Instance().Reset();
        Time::Reset();
    }
    ~TestLoop() {
        MainLoop::Instance().Reset();
        Time::Reset();
    }
    TestLoop(const TestLoop&) = delete;
    TestLoop& operator=(const TestLoop&) = delete;

    void Step(float dt = 1.f / 60.f) { MainLoop::Instance().RunFrame(dt); }

    void StepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }

    // A quiet period before checking that something did not happen: at least `frames` frames
    // and at least `wallClock` on the wall clock, so that a late answer of a worker thread
    // (a refresh, a save) would still arrive in an optimised build on a busy machine.
    void StepAtLeast(int frames, std::chrono::steady_clock::duration wallClock = QuietPeriod,
                     float dt = 1.f / 60.f) {
        const auto end = std::chrono::steady_clock::now() + wallClock;
        for (int i = 0; i < frames || std::chrono::steady_clock::now() < end; ++i) Step(dt);
    }
    static constexpr std::chrono::milliseconds QuietPeriod{500};

    // Steps until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, float dt = 1.f / 60.f) {
        double end = Time::RealtimeSinceStartup() + seconds - 1e-9;
        while (Time::RealtimeSinceStartup() < end) Step(dt);
    }

    // Steps until the predicate holds or the frame budget runs out; returns whether it held.
    // Only for what the loop itself drives (tweens, delays, queued actions): a frame count
    // says nothing about how long a worker thread takes.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames, float dt = 1.f / 60.f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step(dt);
        }
        return pred();
    }

    // Steps until the predicate holds or `timeout` has passed on the wall clock; for what
    // waits on a worker thread (an asset read, a save, an HTTP exchange).
    template <class Pred>
    bool StepUntil(Pred pred, std::chrono::steady_clock::duration timeout = WorkerTimeout,
                   float dt = 1.f / 60.f) {
        return RunFramesUntil(pred, timeout, dt);
    }

    MainLoop& Loop() { return MainLoop::Instance(); }
};

}  // namespace Engine::Runtime
