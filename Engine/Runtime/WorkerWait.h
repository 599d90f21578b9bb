#pragma once

#include <chrono>
#include <thread>

#include "Engine/Runtime/MainLoop.h"

namespace Engine::Runtime {

// How long a wait on another thread (an asset read, a save, an HTTP exchange) may take before
// it counts as hung. The bound is wall-clock time because the number of frames such a wait
// spans depends on the build and on the machine's load: an optimised build runs headless
// frames far faster than a busy machine runs the worker.
inline constexpr std::chrono::steady_clock::duration WorkerTimeout = std::chrono::minutes(3);

// Calls `step` (one frame) until `done` holds or `timeout` has passed on the wall clock;
// whether it held. The thread yields after each frame, so that workers get their turn on a
// busy machine.
template <class Done, class Step>
bool StepUntil(Done&& done, Step&& step, std::chrono::steady_clock::duration timeout = WorkerTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        step();
        std::this_thread::yield();
    }
    return true;
}

// The same with frames of `dt` on the shared main loop.
template <class Done>
bool RunFramesUntil(Done&& done, std::chrono::steady_clock::duration timeout = WorkerTimeout,
                    float dt = 1.f / 60.f) {
    return StepUntil(
        done, [dt] { MainLoop::Instance().RunFrame(dt); }, timeout);
}

}  // namespace Engine::Runtime
