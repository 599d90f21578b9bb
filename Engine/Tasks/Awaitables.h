#pragma once

// Engine waits for tasks. Each takes an optional token: a wait whose token is cancelled
// throws OperationCanceledException in the awaiting task, at once when the token is already
// cancelled, otherwise at the next run of the wait's phase. Engine waits are awaited on the
// main thread (elsewhere they throw std::logic_error); SwitchToMainThread gets back there.
//
// Counting: a wait begun during frame N (or between frames, after frame N) looks at frames
// N+1 onwards; the frame it began in never counts.

#include <coroutine>
#include <exception>
#include <functional>
#include <stdexcept>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine::Tasks {

class NextFrameAwaiter final : public detail::WaitNode {
public:
    explicit NextFrameAwaiter(CancellationToken token) : WaitNode(std::move(token)) {}
    bool await_ready() { return ReadyIfCanceled(); }
    void await_suspend(std::coroutine_handle<> waiter) { Park(waiter, Engine::Runtime::Phase::ResumeTasks); }
    void await_resume() const { ThrowIfCanceled(); }

private:
    bool Poll() override { return true; }
};

class EndOfFrameAwaiter final : public detail::WaitNode {
public:
    explicit EndOfFrameAwaiter(CancellationToken token) : WaitNode(std::move(token)) {}
    bool await_ready() { return ReadyIfCanceled(); }
    void await_suspend(std::coroutine_handle<> waiter) { Park(waiter, Engine::Runtime::Phase::EndOfFrame); }
    void await_resume() const { ThrowIfCanceled(); }

private:
    bool Poll() override { return true; }
};

class WaitFramesAwaiter final : public detail::WaitNode {
public:
    WaitFramesAwaiter(int frames, CancellationToken token) : WaitNode(std::move(token)), _frames(frames) {}
    bool await_ready() { return ReadyIfCanceled() || _frames <= 0; }
    void await_suspend(std::coroutine_handle<> waiter) { Park(waiter, Engine::Runtime::Phase::ResumeTasks); }
    void await_resume() const { ThrowIfCanceled(); }
    int Frames() const { return _frames; }

private:
    bool Poll() override;
    int _frames;
};

class DelayAwaiter final : public detail::WaitNode {
public:
    DelayAwaiter(double seconds, CancellationToken token, bool realtime)
        : WaitNode(std::move(token)), _seconds(seconds), _realtime(realtime) {}
    bool await_ready() { return ReadyIfCanceled(); }
    void await_suspend(std::coroutine_handle<> waiter) { Park(waiter, Engine::Runtime::Phase::ResumeTasks); }
    void await_resume() const { ThrowIfCanceled(); }
    double Seconds() const { return _seconds; }
    bool Realtime() const { return _realtime; }

private:
    bool Poll() override;
    double _seconds;
    double _elapsed = 0.0;
    bool _realtime;
};

class WaitUntilAwaiter final : public detail::WaitNode {
public:
    WaitUntilAwaiter(std::function<bool()> predicate, CancellationToken token);
    bool await_ready() { return ReadyIfCanceled() || Check(); }
    void await_suspend(std::coroutine_handle<> waiter) { Park(waiter, Engine::Runtime::Phase::ResumeTasks); }
    void await_resume() const {
        ThrowIfCanceled();
        if (_error) std::rethrow_exception(_error);
    }
    const std::function<bool()>& Predicate() const { return _predicate; }

private:
    bool Poll() override { return Check(); }
    bool Check();
    std::function<bool()> _predicate;
    std::exception_ptr _error;
};

class SwitchToMainThreadAwaiter {
public:
    explicit SwitchToMainThreadAwaiter(CancellationToken token) : _token(std::move(token)) {}
    bool await_ready() const { return Scheduler::Main().IsMainThread(); }
    void await_suspend(std::coroutine_handle<> waiter) const {
        Scheduler::Main().Post([waiter] { waiter.resume(); });
    }
    void await_resume() const { _token.ThrowIfCancellationRequested(); }

private:
    CancellationToken _token;
};

// Resumes in the ResumeTasks phase of the next frame.
inline NextFrameAwaiter NextFrame(CancellationToken token = {}) {
    return NextFrameAwaiter(std::move(token));
}

// Resumes in the EndOfFrame phase of this frame (of the next one when awaited between
// frames or during EndOfFrame).
inline EndOfFrameAwaiter EndOfFrame(CancellationToken token = {}) {
    return EndOfFrameAwaiter(std::move(token));
}

// Resumes in the ResumeTasks phase `frames` frames later; 0 or less does not wait.
inline WaitFramesAwaiter WaitFrames(int frames, CancellationToken token = {}) {
    return WaitFramesAwaiter(frames, std::move(token));
}

// Resumes once the given seconds have passed, counted from the frames' deltas: scaled time
// (Time::DeltaTime; a time scale of 0 freezes it) or, with realtime, unscaled time. Waits at
// least until the next frame, even for 0 seconds.
inline DelayAwaiter Delay(double seconds, CancellationToken token = {}, bool realtime = false) {
    return DelayAwaiter(seconds, std::move(token), realtime);
}

// Does not wait when the predicate already holds; otherwise asks it once per frame in
// ResumeTasks. An exception of the predicate is rethrown in the awaiting task.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(predicate), std::move(token));
}

// From a worker thread: continues on the main thread at the start of the next ResumeTasks
// phase. On the main thread it does not wait.
inline SwitchToMainThreadAwaiter SwitchToMainThread(CancellationToken token = {}) {
    return SwitchToMainThreadAwaiter(std::move(token));
}

}  // namespace Engine::Tasks
