#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Game/CoreKernel/AnimationsGraph/Routines/StepRoutine.h"

// Kit routines written as coroutines:
//
//   StepCoroutine Blink(std::shared_ptr<Lamp> lamp) {
//       lamp->SetOn(true);
//       co_yield Next;                              // next frame
//       co_yield MakeStepRoutine([=] { return FadeOut(lamp); });   // nested, run to its end
//   }
//
// Parameters are taken by value; a routine made by MakeStepRoutine starts again from its
// factory on Reset.
namespace Game::CoreKernel::AnimationsGraph::Routines {

// Yielded for "nothing": resume on the next frame.
inline constexpr std::monostate Next{};

class StepCoroutine {
public:
    class promise_type {
    public:
        StepCoroutine get_return_object() {
            return StepCoroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { _error = std::current_exception(); }
        std::suspend_always yield_value(StepValue value) {
            _current = std::move(value);
            return {};
        }
        template <class U>
        void await_transform(U&&) = delete;

    private:
        friend class StepCoroutine;
        StepValue _current;
        std::exception_ptr _error;
    };

    StepCoroutine() = default;
    StepCoroutine(StepCoroutine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    StepCoroutine& operator=(StepCoroutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    ~StepCoroutine() { Destroy(); }

    // False once ended; a failing step ends it and rethrows here.
    bool MoveNext() {
        if (!_frame || _frame.done()) return false;
        if (_running) throw std::logic_error("A routine cannot advance itself.");
        _running = true;
        _frame.resume();
        _running = false;
        if (auto error = std::exchange(_frame.promise()._error, {})) std::rethrow_exception(error);
        return !_frame.done();
    }
    bool IsRunning() const { return _running; }
    const StepValue& Current() const {
        static const StepValue none;
        return _frame ? _frame.promise()._current : none;
    }

private:
    explicit StepCoroutine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    void Destroy() noexcept {
        if (_frame) _frame.destroy();
        _frame = {};
    }

    std::coroutine_handle<promise_type> _frame;
    bool _running = false;
};

// A kit routine over a coroutine that its factory makes again on Reset.
class CoroutineStepRoutine final : public IStepRoutine {
public:
    explicit CoroutineStepRoutine(std::function<StepCoroutine()> factory)
        : _factory(std::move(factory)), _coroutine(_factory()) {}

    bool MoveNext() override { return _coroutine.MoveNext(); }
    const StepValue& Current() const override { return _coroutine.Current(); }
    void Reset() override {
        if (_coroutine.IsRunning()) throw std::logic_error("A routine cannot reset itself.");
        _coroutine = _factory();
    }

private:
    std::function<StepCoroutine()> _factory;
    StepCoroutine _coroutine;
};

template <class F>
StepRoutinePtr MakeStepRoutine(F factory) {
    return std::make_shared<CoroutineStepRoutine>(std::function<StepCoroutine()>(std::move(factory)));
}

}  // namespace Game::CoreKernel::AnimationsGraph::Routines
