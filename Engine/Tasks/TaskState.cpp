/*
 * Keeps the outcome of a task and the linked list of coroutines that wait for it. A producer first
 * stores a value or an exception, then calls Finish, which turns the stored flags into a final
 * status and wakes the waiters in the order they were added. A fault that nobody observes is
 * logged: by Finish or Forget when the task was forgotten, otherwise by the destructor.
 */
#include "Engine/Tasks/TaskState.h"

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Tasks::detail {

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) LogUnobserved();
}

void TaskStateBase::AddAwaiter(CompletionNode* node) noexcept {
    node->_prev = _tail;
    node->_next = nullptr;
    if (_tail) {
        _tail->_next = node;
    } else {
        _head = node;
    }
    _tail = node;
    node->_linked = true;
}

// Does nothing for a node that is not linked, so a node that Finish has already taken off the list
// can be removed again.
void TaskStateBase::RemoveAwaiter(CompletionNode* node) noexcept {
    if (!node->_linked) return;
    if (node->_prev) {
        node->_prev->_next = node->_next;
    } else {
        _head = node->_next;
    }
    if (node->_next) {
        node->_next->_prev = node->_prev;
    } else {
        _tail = node->_prev;
    }
    node->_prev = node->_next = nullptr;
    node->_linked = false;
}

void TaskStateBase::StoreException(std::exception_ptr error) noexcept {
    _exception = std::move(error);
    _failed = true;
    // An exception_ptr does not reveal its type, so the exception is rethrown here to tell a
    // cancellation from a fault.
    try {
        std::rethrow_exception(_exception);
    } catch (const OperationCanceledException&) {
        _canceled = true;
    } catch (...) {
    }
}

void TaskStateBase::Finish() noexcept {
    // A second call keeps the first status and wakes nobody.
    if (IsCompleted()) return;
    _status = !_failed ? TaskStatus::Succeeded : (_canceled ? TaskStatus::Canceled : TaskStatus::Faulted);
    if (_forgotten && !_head) {
        if (_status == TaskStatus::Faulted) {
            LogUnobserved();
            // Keeps the destructor from logging the same fault again.
            _observed = true;
        } else if (_status == TaskStatus::Canceled && Scheduler::Main().LogsForgottenCancellations()) {
            LogUnobserved();
        }
    }
    // Each waiter leaves the list before it runs, so waiters may come and go meanwhile.
    while (_head) {
        CompletionNode* node = _head;
        RemoveAwaiter(node);
        node->OnCompleted();
    }
}

void TaskStateBase::RethrowIfFailed() {
    if (_failed) {
        _observed = true;
        std::rethrow_exception(_exception);
    }
}

std::exception_ptr TaskStateBase::Exception() noexcept {
    _observed = true;
    return _exception;
}

void TaskStateBase::Forget() noexcept {
    if (_forgotten) return;
    _forgotten = true;
    if (_status == TaskStatus::Faulted && !_observed) {
        LogUnobserved();
        _observed = true;
    } else if (_status == TaskStatus::Canceled && Scheduler::Main().LogsForgottenCancellations()) {
        LogUnobserved();
    }
}

void TaskStateBase::LogUnobserved() noexcept {
    try {
        Engine::Log::Error(
            fmt::format("[Tasks] Unobserved task failure: {}", Engine::Text::DescribeException(_exception)));
    } catch (...) {
    }
}

}  // namespace Engine::Tasks::detail
