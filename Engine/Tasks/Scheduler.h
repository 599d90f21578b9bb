#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine::Tasks {

class Scheduler;

namespace detail {

// Registry link of a live task coroutine frame (the frame's promise derives from it), so
// that Scheduler::Clear can destroy frames that would otherwise wait forever.
class FrameNode {
protected:
    FrameNode() = default;
    FrameNode(const FrameNode&) = delete;
    FrameNode& operator=(const FrameNode&) = delete;
    ~FrameNode() { LeaveRegistry(); }

    void JoinRegistry(std::coroutine_handle<> frame);
    void LeaveRegistry() noexcept;

private:
    friend class Engine::Tasks::Scheduler;
    FrameNode* _prev = nullptr;
    FrameNode* _next = nullptr;
    std::coroutine_handle<> _frame;
    bool _registered = false;
};

// An engine wait (NextFrame, Delay, ...) parked in one of the scheduler's frame lists. It
// lives in the waiting coroutine's frame; destroying it (a destroyed frame) takes it out.
class WaitNode {
public:
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    const CancellationToken& Token() const { return _token; }

protected:
    explicit WaitNode(CancellationToken token) : _token(std::move(token)) {}
    ~WaitNode();

    // For await_ready: checks the thread; true (and marked cancelled) when the token is
    // already cancelled.
    bool ReadyIfCanceled();
    void Park(std::coroutine_handle<> waiter, Engine::Runtime::Phase phase);
    void ThrowIfCanceled() const;
    std::int64_t ParkedFrame() const { return _frame; }

private:
    friend class Engine::Tasks::Scheduler;
    // Asked on each frame after the one the wait began in; true resumes the waiter.
    virtual bool Poll() = 0;

    static constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();
    CancellationToken _token;
    std::coroutine_handle<> _waiter;
    std::int64_t _frame = 0;
    std::size_t _slot = NoSlot;
    Engine::Runtime::Phase _phase = Engine::Runtime::Phase::ResumeTasks;
    bool _canceled = false;
};

}  // namespace detail

// Resumes tasks on the main loop: engine waits in the ResumeTasks phase (EndOfFrame waits in
// the EndOfFrame phase). Also the thread-safe post queue, drained at the start of
// ResumeTasks.
//
// Frame ownership: a task's coroutine frame owns itself. It runs until it completes and then
// frees itself; a Task handle only shares the result state, so dropping a handle never
// touches the frame. While suspended, a frame is reachable from what it waits on (a
// scheduler list, a completion source, another task) and from the scheduler's registry of
// live frames. A wait that is cancelled resumes the frame with OperationCanceledException,
// which normally ends it. Clear() destroys every frame still alive (their locals are
// destroyed, their results never come). It runs by itself whenever the main loop is reset,
// that is when a TestLoop is created or destroyed: create the TestLoop before starting tasks.
// After a reset the scheduler subscribes to the loop again at its next use on the main
// thread (a task started, a wait, a Post from the main thread).
class Scheduler {
public:
    static Scheduler& Main();

    // Thread-safe. Runs on the main thread at the start of the next ResumeTasks phase.
    void Post(std::function<void()> action);
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread.load(); }

    // Destroys every suspended task frame and drops the pending waits and posts. Call it from
    // outside any task (shutdown, test teardown), never from a running task.
    void Clear();

    // Engine waits parked right now (both phases).
    std::size_t WaitingCount() const;
    // Task coroutine frames alive (running or suspended).
    std::size_t LiveTaskCount() const;

    // When set, a forgotten task that ends cancelled is logged like a failure (editor
    // diagnostics); off by default.
    void SetLogForgottenCancellations(bool log) { _logForgottenCancellations = log; }
    bool LogsForgottenCancellations() const { return _logForgottenCancellations; }

private:
    friend class detail::FrameNode;
    friend class detail::WaitNode;
    struct ResetSentinel;

    Scheduler();
    ~Scheduler() = delete;

    void EnsureSubscribed();
    void AddWait(detail::WaitNode& node);
    void RemoveWait(detail::WaitNode& node) noexcept;
    void AddFrame(detail::FrameNode& node);
    void RemoveFrame(detail::FrameNode& node) noexcept;
    void CheckMainThread() const;

    void RunResumeTasks();
    void RunEndOfFrame();
    void RunPosted();
    void OnLoopReset();
    void DropWaits();

    std::vector<detail::WaitNode*> _frameWaits;
    std::vector<detail::WaitNode*> _endWaits;
    std::size_t _frameHoles = 0;
    std::size_t _endHoles = 0;

    mutable std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;

    mutable std::mutex _frameMutex;
    detail::FrameNode* _framesHead = nullptr;
    detail::FrameNode* _framesTail = nullptr;
    std::size_t _frameCount = 0;

    Engine::Runtime::Subscription _resumeSubscription;
    Engine::Runtime::Subscription _endSubscription;
    std::atomic<std::thread::id> _mainThread;
    bool _clearing = false;
    bool _logForgottenCancellations = false;
};

}  // namespace Engine::Tasks
