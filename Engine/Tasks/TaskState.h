#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Engine::Tasks::detail {

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

// Something waiting for a task state; linked into the state's list while it waits. The
// node lives inside the waiting coroutine's frame, so its destructor unlinks it.
class CompletionNode {
public:
    virtual void OnCompleted() = 0;

protected:
    CompletionNode() = default;
    CompletionNode(const CompletionNode&) = delete;
    CompletionNode& operator=(const CompletionNode&) = delete;
    ~CompletionNode() = default;

private:
    friend class TaskStateBase;
    CompletionNode* _prev = nullptr;
    CompletionNode* _next = nullptr;
    bool _linked = false;
};

// The shared state of a Task and of its CompletionSource: status, failure, waiters.
// Main thread only.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Logs a failure that nobody observed.
    ~TaskStateBase();

    TaskStatus Status() const noexcept { return _status; }
    bool IsCompleted() const noexcept { return _status != TaskStatus::Pending; }

    void AddAwaiter(CompletionNode* node) noexcept;
    void RemoveAwaiter(CompletionNode* node) noexcept;

    // Stores the failure; an OperationCanceledException makes the state cancelled.
    void StoreException(std::exception_ptr error) noexcept;
    // Completes the state with what is stored, then resumes the waiters in order. A
    // forgotten failure that nobody waits for is logged here.
    void Finish() noexcept;

    // These count as observing a failure.
    void RethrowIfFailed();
    std::exception_ptr Exception() noexcept;
    void MarkObserved() noexcept { _observed = true; }

    void Forget() noexcept;

private:
    void LogUnobserved() noexcept;

    TaskStatus _status = TaskStatus::Pending;
    bool _failed = false;
    bool _canceled = false;
    bool _observed = false;
    bool _forgotten = false;
    std::exception_ptr _exception;
    CompletionNode* _head = nullptr;
    CompletionNode* _tail = nullptr;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    // Rethrows a failure; the state must be completed.
    const T& Value() {
        RethrowIfFailed();
        return *_value;
    }
    T TakeValue() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

}  // namespace Engine::Tasks::detail
