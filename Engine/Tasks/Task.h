#pragma once

// Awaitable tasks on the main loop.
//
//   using namespace Engine::Tasks;
//
//   Task<int> CountDown(int from, CancellationToken token) {
//       for (int i = from; i > 0; --i) co_await Delay(1.0, token);  // scaled seconds
//       co_return from;
//   }
//
//   Task<> Flow(std::shared_ptr<CompletionSource<>> closed, CancellationToken token) {
//       Task<int> count = CountDown(3, token);  // already running: tasks start eagerly
//       co_await NextFrame(token);
//       int index = co_await WhenAny(closed->Task(), count);  // 0 if closed first
//       (void)index;
//   }
//
//   Flow(closed, cts.Token()).Forget();  // a failure is logged, a cancellation is not
//
// A task runs synchronously until its first suspension, then resumes on the main loop (engine
// waits in the ResumeTasks phase) or inside the call that completes what it waits on
// (CompletionSource::TrySetResult on the main thread resumes its awaiters at once; from
// another thread it posts the completion to the main loop). Its exceptions are kept in
// the task and rethrown where it is awaited; OperationCanceledException marks it cancelled.
// A failure that is never observed (awaited, Result(), Exception()) is logged once, as
// "[Tasks] Unobserved task failure: <what>": at once for a forgotten task, otherwise when
// the last handle goes. Cancellations are not logged.
//
// Ownership: the coroutine frame owns itself (see Scheduler.h); a Task shares the result.
// A coroutine member function must keep its object alive across suspensions, so it takes a
// strong reference before the first one:
//
//   class Door : public std::enable_shared_from_this<Door> {
//   public:
//       Task<> OpenAsync(CancellationToken token) {
//           auto self = shared_from_this();  // the door lives while the task runs
//           co_await Delay(0.5, token);
//           self->_open = true;
//       }
//   private:
//       bool _open = false;
//   };
//
// Likewise, a coroutine lambda must not capture: its captures die with the lambda object
// while the task still runs. Pass what it needs as parameters (by value).
//
// Keep co_await expressions plain (`auto x = co_await F(args);`, one co_await per operand);
// GCC has had faults with temporaries in conditional or nested await expressions. GCC 12
// destroys a lambda written inside a co_await expression twice, so name a lambda that
// captures anything with a destructor first:
//
//   std::function<bool()> done = [weak] { return weak.expired(); };
//   co_await WaitUntil(done, token);

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/TaskState.h"

namespace Engine::Tasks {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct ResultRef {
    using type = const T&;
};
template <>
struct ResultRef<void> {
    using type = void;
};

// co_await of a Task. Takes the value out when it is the state's only holder.
template <class T>
class TaskAwaiter final : public CompletionNode {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool consume)
        : _state(std::move(state)), _consume(consume) {}
    ~TaskAwaiter() {
        if (_state) _state->RemoveAwaiter(this);
    }

    bool await_ready() const {
        if (!_state) throw std::logic_error("The task is not valid.");
        return _state->IsCompleted();
    }
    void await_suspend(std::coroutine_handle<> waiter) noexcept {
        _waiter = waiter;
        _state->AddAwaiter(this);
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            _state->RethrowIfFailed();
        } else {
            if (_consume && _state.use_count() == 1) return _state->TakeValue();
            return _state->Value();
        }
    }

private:
    void OnCompleted() override { _waiter.resume(); }

    std::shared_ptr<TaskState<T>> _state;
    std::coroutine_handle<> _waiter;
    bool _consume;
};

// Waits until a state completes without observing its result (combinators).
class CompletionAwaiter final : public CompletionNode {
public:
    explicit CompletionAwaiter(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}
    ~CompletionAwaiter() { _state->RemoveAwaiter(this); }

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept {
        _waiter = waiter;
        _state->AddAwaiter(this);
    }
    void await_resume() const noexcept {}

private:
    void OnCompleted() override { _waiter.resume(); }

    std::shared_ptr<TaskStateBase> _state;
    std::coroutine_handle<> _waiter;
};

// Frees the frame first, then completes the state: the waiters resumed by Finish never see
// a half-finished frame, and a waiter that drops the last handle frees the state cleanly.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
        std::shared_ptr<TaskStateBase> state = std::move(frame.promise()._state);
        frame.destroy();
        state->Finish();
    }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseCommon : public FrameNode {
public:
    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _state->StoreException(std::current_exception()); }

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    template <class U = T>
    requires std::is_constructible_v<T, U&&>
    void return_value(U&& value) { this->_state->StoreValue(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    void return_void() const noexcept {}
};

}  // namespace detail

// Handle to the result of an eager coroutine (see the top of this file). Copies share the
// result; several coroutines may await the same task.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const noexcept { return _state != nullptr; }
    bool IsCompleted() const noexcept { return _state && _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const noexcept {
        return _state && _state->Status() == detail::TaskStatus::Succeeded;
    }
    bool IsFaulted() const noexcept { return _state && _state->Status() == detail::TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return _state && _state->Status() == detail::TaskStatus::Canceled; }

    // The value of a completed task; rethrows its failure or cancellation.
    typename detail::ResultRef<T>::type Result() const {
        if (!_state) throw std::logic_error("The task is not valid.");
        if (!_state->IsCompleted()) throw std::logic_error("The task has not completed yet.");
        if constexpr (std::is_void_v<T>) {
            _state->RethrowIfFailed();
        } else {
            return _state->Value();
        }
    }
    // The failure or cancellation of a completed task, or null.
    std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }

    // Nobody will await this task: a failure is logged once when it ends (a cancellation is
    // not). The task keeps running.
    void Forget() const noexcept {
        if (_state) _state->Forget();
    }

    detail::TaskAwaiter<T> operator co_await() const& noexcept {
        return detail::TaskAwaiter<T>(_state, false);
    }
    detail::TaskAwaiter<T> operator co_await() && noexcept {
        return detail::TaskAwaiter<T>(std::move(_state), true);
    }

    const std::shared_ptr<detail::TaskState<T>>& State() const noexcept { return _state; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
Task<T> detail::TaskPromiseCommon<T>::get_return_object() {
    JoinRegistry(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)));
    return Task<T>(_state);
}

// A task that has already succeeded.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    state->StoreValue(std::forward<T>(value));
    state->Finish();
    return Task<std::decay_t<T>>(std::move(state));
}

inline Task<> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->Finish();
    return Task<>(std::move(state));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("FromException needs an exception.");
    auto state = std::make_shared<detail::TaskState<T>>();
    state->StoreException(std::move(error));
    state->Finish();
    return Task<T>(std::move(state));
}

template <class T = void>
Task<T> FromCanceled(CancellationToken token = {}) {
    return FromException<T>(std::make_exception_ptr(OperationCanceledException(std::move(token))));
}

}  // namespace Engine::Tasks
