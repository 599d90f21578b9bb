#pragma once

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"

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

    // Steps until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, float dt = 1.f / 60.f) {
        double end = Time::RealtimeSinceStartup() + seconds - 1e-9;
        while (Time::RealtimeSinceStartup() < end) Step(dt);
    }

    // Steps until the predicate holds or the frame budget runs out; returns whether it held.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 10000, float dt = 1.f / 60.f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step(dt);
        }
        return pred();
    }

    MainLoop& Loop() { return MainLoop::Instance(); }
};

}  // namespace Engine::Runtime
