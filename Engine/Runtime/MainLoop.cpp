/*
 * Runs frames by advancing the clock, then walking the phases in enum order and calling each
 * phase's handlers from a snapshot. The loop owns every handler through a shared slot, while the
 * Subscription handed out refers to it weakly. Ending a subscription only clears the slot's active
 * flag, and the next run of that phase erases the entry. This split lets handlers subscribe,
 * unsubscribe or reset the loop in the middle of a frame.
 */
#include "Engine/Runtime/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"

namespace Engine::Runtime {

Subscription::Subscription(Subscription&& other) noexcept : _token(std::move(other._token)) {
    other._token.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the subscription held so far; otherwise its handler would keep running with nothing
        // left to end it.
        Reset();
        _token = std::move(other._token);
        other._token.reset();
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

bool Subscription::Active() const {
    auto token = _token.lock();
    // The token is type-erased to void; the cast back holds because Subscribe makes it from a
    // shared_ptr<Slot>.
    return token && std::static_pointer_cast<MainLoop::Slot>(token)->active;
}

void Subscription::Reset() {
    if (auto token = _token.lock()) {
        std::static_pointer_cast<MainLoop::Slot>(token)->active = false;
    }
    _token.reset();
}

MainLoop& MainLoop::Instance() {
    static MainLoop loop;
    return loop;
}

Subscription MainLoop::Subscribe(Phase phase, std::function<void()> handler, int order) {
    auto shared = std::make_shared<Slot>(Slot{std::move(handler), true});
    auto& entries = _phases[static_cast<std::size_t>(phase)];
    Entry entry{order, ++_sequence, shared};
    // upper_bound lands after entries of equal order, which keeps subscription order: among orders
    // 0, 0, 10 a new 0 goes in at index 2.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    entries.insert(at, std::move(entry));
    return Subscription(std::weak_ptr<void>(shared));
}

void MainLoop::RunPhase(Phase phase) {
    _phase = phase;
    auto& entries = _phases[static_cast<std::size_t>(phase)];
    std::erase_if(entries, [](const Entry& e) { return !e.slot->active; });
    // A handler may insert into or clear entries, so the loop walks a copy, which also keeps the
    // running handler's slot alive.
    auto snapshot = entries;
    for (auto& entry : snapshot) {
        if (!entry.slot->active) continue;
        try {
            entry.slot->handler();
        } catch (const std::exception& error) {
            Engine::Log::Exception("[MainLoop] Frame handler failed", error);
        } catch (...) {
            // Whatever a handler throws, the other handlers and the next frames still run.
            Engine::Log::Error("[MainLoop] Frame handler failed: Unknown exception");
        }
    }
}

void MainLoop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    _inFrame = true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Phase::Count); ++i) RunPhase(static_cast<Phase>(i));
    _inFrame = false;
}

void MainLoop::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!_quitRequested) {
        auto frameStart = Clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        // A long stall (debugger, suspended window) must not become one giant step.
        RunFrame(std::min(dt, 0.25f));
        // A target rate of zero or less counts as 1, which keeps the division below valid.
        int fps = std::max(1, Time::TargetFrameRate());
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto spent = Clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
}

void MainLoop::Reset() {
    for (auto& entries : _phases) {
        // The flag goes first because a snapshot under way still holds these slots and checks
        // nothing else.
        for (auto& entry : entries) entry.slot->active = false;
        entries.clear();
    }
    _quitRequested = false;
    _lifecycle = Lifecycle{};
    auto hooks = _resetHooks;
    for (auto& hook : hooks) hook();
}

}  // namespace Engine::Runtime
