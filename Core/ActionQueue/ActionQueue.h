#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/ActionQueue/ActionPriority.h"
#include "Core/ActionQueue/ActionPriorityConfig.h"
#include "Core/ActionQueue/ActionQueueExecutor.h"
#include "Core/ActionQueue/QueueActionGroup.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/IActionQueueExecutor.h"
#include "Core/Interface/ActionQueue/IQueueAction.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {
class IGameStateHolder;
}

namespace Core::ActionQueue {

// The deferred-popup queue. The game-state machine takes it through its states on every
// change: Terminated (actions refused and terminated) from the start of the change,
// Prepared (actions queued, held) once the new scene is in place, Executing (drained one at
// a time, by group rank, then row number, then arrival) once the state has been entered.
// The late tick restarts the drain when actions wait. Countable runs are limited per state
// ("StartupLimit" in the first state after the boot state, "RuntimeLimit" later); once the
// limit is reached the waiting actions of limited groups are terminated. The limit is on the
// pop-ups the game queues by itself (Enqueue): an action handed to Execute (a window the
// player or the level asks for) neither counts nor is skipped, whether it joins the running
// drain or waits for its turn. Main thread only.
//
// Actions are injected just before they run through the running state's scene container,
// taken at Prepare (the state machine calls it once that container is in place). Every
// action the queue holds was queued in that state, since each change terminates them all;
// the process-wide current container may name another scene's by the time an action runs.
class ActionQueue final : public Core::Interface::ActionQueue::IActionQueue,
                          public Core::Interface::ActionQueue::IActionQueueExecutor,
                          public Engine::Container::ILateTickable,
                          public Engine::Container::IDisposable,
                          public Engine::Container::IInjectable,
                          public std::enable_shared_from_this<ActionQueue> {
public:
    ActionQueue();
    ~ActionQueue() override;

    void Inject(Engine::Container::Injector& injector) override;

    // IActionQueue
    void Enqueue(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override;
    void Execute(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override;

    // IActionQueueExecutor
    void Terminate() override;
    void Prepare() override;
    void Execute() override;

    void LateTick() override;
    void Dispose() override;

    // Waiting actions of every group.
    std::size_t Count() const;
    bool IsBlocked() const { return _executionBlock; }
    bool IsHeld() const { return _executionQueue; }
    bool IsDraining() const { return _executor != nullptr; }
    std::int32_t Executed() const { return _executed; }
    std::int32_t ExecutionLimit() const { return _executionLimit; }
    // "EMPTY!" or the groups' texts, one after another.
    std::string ToString() const;

private:
    struct Dequeued {
        std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action;
        ActionPriority row;
        bool requested = false;
    };

    void Queue(const std::string& priority,
               std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action, bool requested);

    Engine::Tasks::Task<> Drain();
    std::optional<Dequeued> Dequeue();
    std::string StateName() const;

    std::shared_ptr<Core::Interface::GameState::IGameStateHolder> _stateHolder;
    std::shared_ptr<ActionPriorityConfig> _config;

    std::map<int, std::shared_ptr<QueueActionGroup>> _collection;
    bool _executionBlock = true;
    bool _executionQueue = true;
    std::int32_t _executed = 0;
    std::int32_t _executionLimit = 0;
    std::shared_ptr<ActionQueueExecutor> _executor;
    // The running state's scene container (none outside Prepare..Terminate, or when there
    // was none to take, in which case actions run uninjected).
    std::weak_ptr<Engine::Container::Container> _scene;
    bool _sceneTaken = false;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _globalCancellationToken;
};

}  // namespace Core::ActionQueue
