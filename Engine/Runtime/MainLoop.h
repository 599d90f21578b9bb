#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"

namespace Engine::Runtime {

// The order of one frame.
enum class Phase { PollEvents, Tick, ResumeTasks, LateTick, Render, EndOfFrame, Count };

class MainLoop;

// Unsubscribes from the loop when destroyed. Safe to outlive the loop.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Reset();
    // False once ended, also while a frame under way still holds the handler.
    bool Active() const;

private:
    friend class MainLoop;
    explicit Subscription(std::weak_ptr<void> token) : _token(std::move(token)) {}
    std::weak_ptr<void> _token;
};

// Application lifecycle as the window system reports it.
struct Lifecycle {
    Signal<> Pause;
    Signal<> Resume;
    Signal<> Focus;
    Signal<> Unfocus;
    Signal<> Quit;
    Signal<> LowMemory;
};

// Runs frames. Handlers of one phase run by ascending order, then subscription order;
// a handler added during a frame runs from that phase's next run, and one whose
// subscription ended (its owner destroyed by an earlier handler) no longer runs. Whatever a
// handler throws is logged and the frame goes on with the next handler.
class MainLoop {
public:
    static MainLoop& Instance();

    Subscription Subscribe(Phase phase, std::function<void()> handler, int order = 0);

    // Runs one frame with the given unscaled delta.
    void RunFrame(float unscaledDelta);

    // Runs frames paced to the target frame rate until RequestQuit.
    void Run();
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    Lifecycle& Events() { return _lifecycle; }

    bool InFrame() const { return _inFrame; }
    Phase CurrentPhase() const { return _phase; }

    // Drops every subscription and quit request (tests start from a clean loop).
    void Reset();
    // Runs at the end of every Reset, in registration order; kept across resets.
    void AddResetHook(std::function<void()> hook) { _resetHooks.push_back(std::move(hook)); }

private:
public:
    // One subscribed handler; a subscription that ends marks it inactive and the loop
    // drops it between runs, so a handler may end its own subscription while running.
    struct Slot {
        std::function<void()> handler;
        bool active = true;
    };

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        std::shared_ptr<Slot> slot;
    };
    void RunPhase(Phase phase);

    std::array<std::vector<Entry>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::uint64_t _sequence = 0;
    bool _quitRequested = false;
    bool _inFrame = false;
    Phase _phase = Phase::PollEvents;
    Lifecycle _lifecycle;
    std::vector<std::function<void()>> _resetHooks;
};

}  // namespace Engine::Runtime
