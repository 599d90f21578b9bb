/*
 * Runs an action once and reports its start and its end through two completion sources. The
 * listener checks read those same sources, so event delivery follows the action's life.
 */
#include "Core/Interface/ActionQueue/QueueAction.h"

#include <fmt/format.h>

#include <exception>

#include "Core/Events/TypeNames.h"
#include "Engine/Log/Log.h"

namespace Core::Interface::ActionQueue {

bool QueueAction::IsListenerActive() const {
    // Stays true after the end; IsListenerKilled tells that the action is over.
    return Initiation().IsCompletedSuccessfully();
}

bool QueueAction::IsListenerKilled() const {
    return _completionSource.IsCompleted();
}

Engine::Tasks::Task<> QueueAction::Execute(Engine::Tasks::CancellationToken token) {
    // Keeps the action alive while the coroutine is suspended, and needs it to be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    Engine::Log::Info(fmt::format("[ActionQueue] {} Execute", ToString()));
    _initiationSource.TrySetResult();
    std::exception_ptr error;
    try {
        co_await OnExecute(token);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // The queue logs the failure itself; whoever awaits Completion still sees it.
        if (_completionSource.TrySetException(error)) (void)_completionSource.Task().Exception();
        std::rethrow_exception(error);
    }
    // Does nothing if Terminate has already cancelled the source.
    _completionSource.TrySetResult();
}

void QueueAction::Terminate() {
    Engine::Log::Warning(fmt::format("[ActionQueue] {} Terminate", ToString()));
    _initiationSource.TrySetCanceled();
    _completionSource.TrySetCanceled();
}

std::string QueueAction::ToString() const {
    return Core::Events::SimpleTypeName(typeid(*this));
}

}  // namespace Core::Interface::ActionQueue
