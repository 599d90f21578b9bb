#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "Engine/Runtime/MainLoop.h"

namespace Engine::Sdk {

// Brings SDK callbacks to the main thread: Post from any thread, the queue runs them in
// the loop's Tick phase (before game ticks), in posting order. A callback posted while
// the queue drains runs at the next drain, so no callback ever runs inside the call that
// caused it. A failing callback is logged and the rest still run. Every stand-in owns
// one; make it after the loop is set up (a TestLoop drops earlier subscriptions).
class MainThreadQueue {
public:
    static constexpr int DrainOrder = -1000;

    explicit MainThreadQueue(bool subscribe = true);
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> callback);
    // Runs what was posted before the call; returns how many ran. Main thread.
    std::size_t Drain();
    std::size_t Pending() const;
    // Drops what waits (a stand-in being shut down).
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::Sdk
