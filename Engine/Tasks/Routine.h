#pragma once

// Frame-stepped routines, run by a RoutineRunner (see RoutineRunner.h).
//
//   Routine Blink(std::shared_ptr<Lamp> lamp) {
//       for (int i = 0; i < 3; ++i) {
//           lamp->SetOn(true);
//           co_yield nullptr;                  // next frame
//           lamp->SetOn(false);
//           co_yield Delay(0.5);               // an engine wait (or a WaitInstruction)
//       }
//       co_yield FadeOut(lamp);                // a nested routine, run to its end first
//   }
//
//   RoutineHandle handle = runner.Start(Blink(lamp));   // the first step runs here
//   runner.Stop(handle);
//
// A routine is lazy: nothing runs until it is started or stepped. Each co_yield ends a
// step. Routines only co_yield; co_await is not available in them (turn a task into a step
// with co_yield task, which waits until it completes). As with tasks, parameters are
// taken by value and a member routine holds shared_from_this().

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WaitInstruction.h"

namespace Engine::Tasks {

// A resumable step routine, advanced by hand (MoveNext) or by a RoutineRunner. Owns its
// coroutine frame; main thread only.
class [[nodiscard]] Routine {
public:
    // What the last step yielded.
    enum class YieldKind { Nothing, Wait, Nested };

    class promise_type {
    public:
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { _error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            Yield(YieldKind::Nothing);
            return {};
        }
        std::suspend_always yield_value(WaitInstruction wait) {
            Yield(YieldKind::Wait);
            _wait.emplace(std::move(wait));
            return {};
        }
        std::suspend_always yield_value(Routine&& nested) {
            Yield(YieldKind::Nested);
            _nested = std::exchange(nested._frame, {});
            return {};
        }
        std::suspend_always yield_value(const NextFrameAwaiter& wait) {
            return yield_value(WaitInstruction::NextFrame(wait.Token()));
        }
        std::suspend_always yield_value(const EndOfFrameAwaiter& wait) {
            return yield_value(WaitInstruction::EndOfFrame(wait.Token()));
        }
        std::suspend_always yield_value(const WaitFramesAwaiter& wait) {
            return yield_value(WaitInstruction::Frames(wait.Frames(), wait.Token()));
        }
        std::suspend_always yield_value(const DelayAwaiter& wait) {
            return yield_value(wait.Realtime()
                                   ? WaitInstruction::RealtimeSeconds(wait.Seconds(), wait.Token())
                                   : WaitInstruction::Seconds(wait.Seconds(), wait.Token()));
        }
        std::suspend_always yield_value(const WaitUntilAwaiter& wait) {
            return yield_value(WaitInstruction::Until(wait.Predicate(), wait.Token()));
        }
        template <class T>
        std::suspend_always yield_value(const Task<T>& task) {
            return yield_value(WaitInstruction::ForTask(task));
        }

        // Routines step by co_yield only.
        template <class U>
        void await_transform(U&&) = delete;

        ~promise_type() {
            if (_nested) _nested.destroy();
        }

    private:
        friend class Routine;
        void Yield(YieldKind kind) {
            if (_nested) _nested.destroy();
            _nested = {};
            _wait.reset();
            _kind = kind;
        }

        YieldKind _kind = YieldKind::Nothing;
        std::optional<WaitInstruction> _wait;
        std::coroutine_handle<promise_type> _nested;
        std::exception_ptr _error;
        bool _running = false;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool IsValid() const noexcept { return static_cast<bool>(_frame); }
    bool IsDone() const noexcept { return !_frame || _frame.done(); }

    // Runs the next step. False once the routine has ended (then or before). A failing step
    // ends the routine and rethrows here.
    bool MoveNext() {
        if (IsDone()) return false;
        auto& promise = _frame.promise();
        if (promise._running) throw std::logic_error("A routine cannot advance itself.");
        promise._running = true;
        _frame.resume();
        promise._running = false;
        if (promise._error) std::rethrow_exception(std::exchange(promise._error, {}));
        return !_frame.done();
    }

    // Whether the routine is inside MoveNext right now.
    bool IsRunning() const noexcept { return _frame && _frame.promise()._running; }

    YieldKind CurrentKind() const { return Promise()._kind; }
    // The wait yielded by the last step (YieldKind::Wait).
    const WaitInstruction& CurrentWait() const {
        auto& promise = Promise();
        if (!promise._wait) throw std::logic_error("The routine did not yield a wait.");
        return *promise._wait;
    }
    // Takes the nested routine yielded by the last step (YieldKind::Nested); the caller runs
    // it. One not taken is dropped at the next step.
    Routine TakeNested() {
        auto& promise = Promise();
        if (!promise._nested) throw std::logic_error("The routine did not yield a nested routine.");
        return Routine(std::exchange(promise._nested, {}));
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    const promise_type& Promise() const {
        if (!_frame) throw std::logic_error("The routine is empty.");
        return _frame.promise();
    }
    promise_type& Promise() {
        if (!_frame) throw std::logic_error("The routine is empty.");
        return _frame.promise();
    }
    void Destroy() noexcept {
        if (_frame) _frame.destroy();
        _frame = {};
    }

    std::coroutine_handle<promise_type> _frame;
};

}  // namespace Engine::Tasks
