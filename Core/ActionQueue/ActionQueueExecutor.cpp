/*
 * Starts each action as a detached coroutine and tracks it in a list until it ends. Execute hands
 * it to Run, which takes one of three paths: run it as it is, inject and run it, or terminate it
 * because its scene is gone. Errors stop inside Run, where Record keeps the first one, and the
 * shared completion is settled from it once the list is empty.
 */
#include "Core/ActionQueue/ActionQueueExecutor.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Text/TextUtil.h"

namespace Core::ActionQueue {

using Core::Interface::ActionQueue::IQueueAction;

void ActionQueueExecutor::Execute(std::shared_ptr<IQueueAction> action) {
    if (!action) return;
    Run(std::move(action)).Forget();
}

std::shared_ptr<Engine::Container::Container> ActionQueueExecutor::LiveScene() const {
    auto scene = _scene.lock();
    // A container still referenced elsewhere can be locked after its teardown, hence the second
    // check.
    return scene && !scene->IsTornDown() ? scene : nullptr;
}

Engine::Tasks::Task<> ActionQueueExecutor::Run(std::shared_ptr<IQueueAction> action) {
    // Nobody awaits this task, so the coroutine itself keeps the executor alive across the awaits.
    auto self = shared_from_this();
    _actions.push_back(action);
    try {
        if (!_injects) {
            co_await action->Execute(_token);
        } else if (auto scene = LiveScene()) {
            scene->Inject(action);
            // Let go before the await, or a long-running action would keep the container alive.
            scene.reset();
            co_await action->Execute(_token);
        } else {
            Engine::Log::Warning(
                fmt::format("[ActionQueue] {} is TERMINATED: its scene is gone!", action->ToString()));
            action->Terminate();
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        Record(std::current_exception());
        Engine::Log::Warning(fmt::format("[ActionQueue] {} is CANCELLED!", action->ToString()));
    } catch (...) {
        Record(std::current_exception());
        std::string running;
        for (auto& each : _actions) {
            if (!running.empty()) running += "\n - ";
            running += each->ToString();
        }
        Engine::Log::Error(
            fmt::format("[ActionQueue] Executor exception: {}\n{}", action->ToString(), running));
        Engine::Log::Error(Engine::Text::DescribeCurrentException());
    }
    auto at = std::find(_actions.begin(), _actions.end(), action);
    if (at != _actions.end()) _actions.erase(at);
    // With A and B running, A's end leaves one entry, so the completion waits for B.
    if (_actions.empty()) {
        if (_exception) {
            _completion.TrySetException(_exception);
        } else {
            _completion.TrySetResult();
        }
    }
}

void ActionQueueExecutor::Record(std::exception_ptr error) {
    if (!_exception) _exception = std::move(error);
}

}  // namespace Core::ActionQueue
