/*
 * Sorts actions into configured groups and priority rows, then runs them one at a time, with a cap
 * on counted runs per state. An action is matched to its row when it is queued, and waits in
 * _collection until Drain takes it out through Dequeue and awaits its executor. Prepare opens the
 * queue for a state and resets the count, Execute or LateTick starts a drain, and Terminate closes
 * the queue and cancels what is running. Two flags steer this: _executionBlock refuses new
 * actions, while _executionQueue keeps LateTick from draining and Execute from joining the current
 * executor.
 */
#include "Core/ActionQueue/ActionQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Interface/ActionQueue/IQueueActionSingleton.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/InitState.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::ActionQueue {

using Core::Interface::ActionQueue::IQueueAction;
using Core::Interface::ActionQueue::IQueueActionSingleton;

namespace {

bool IsSingleton(const IQueueAction& action) {
    return dynamic_cast<const IQueueActionSingleton*>(&action) != nullptr;
}

}  // namespace

ActionQueue::ActionQueue()
    : _globalCancellationToken(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

ActionQueue::~ActionQueue() = default;

// Must run before Queue or Prepare, which read _config directly; a null state holder is tolerated.
void ActionQueue::Inject(Engine::Container::Injector& injector) {
    _stateHolder = injector.Get<Core::Interface::GameState::IGameStateHolder>();
    _config = injector.Get<ActionPriorityConfig>();
}

// Queue compares this name with each row's Scope at the moment of queueing, so a later state
// change does not move an action already waiting.
std::string ActionQueue::StateName() const {
    return _stateHolder ? _stateHolder->CurrState().Name() : std::string();
}

void ActionQueue::Enqueue(const std::string& priority, std::shared_ptr<IQueueAction> action) {
    Queue(priority, std::move(action), false);
}

// Shared path of Enqueue and Execute; requested marks an action that neither obeys nor uses up the
// limit. An action that cannot be placed gets Terminate instead of being dropped silently; a null
// one is ignored.
void ActionQueue::Queue(const std::string& priority, std::shared_ptr<IQueueAction> action, bool requested) {
    if (!action) return;
    if (_executionBlock) {
        Engine::Log::Warning("[ActionQueue] Enqueue: ActionQueue is blocked!");
        action->Terminate();
        return;
    }
    const std::string scope = StateName();
    const ActionPriority* row = nullptr;
    // The first matching row wins, in configured order: a GLOBAL row listed before one for the
    // current state hides it.
    for (auto& each : _config->Priorities()) {
        if ((each.Scope == ActionPriorityConfig::GLOBAL || each.Scope == scope) && each.Action == priority) {
            row = &each;
            break;
        }
    }
    if (!row) {
        Engine::Log::Warning(fmt::format(
            "[ActionQueue] Enqueue: Action Priority is not defined for {} on {}!", priority, scope));
        action->Terminate();
        return;
    }
    const auto& groups = _config->Groups();
    auto group = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.ID() == row->Group; });
    if (group == groups.end()) {
        Engine::Log::Warning(fmt::format("[ActionQueue] Enqueue: Action Group \"{}\" is not defined for {}!",
                                         row->Group, priority));
        action->Terminate();
        return;
    }
    // The rank is the group's index in the configuration: with Windows and then Tutorial
    // configured, Tutorial gets 1. The group's slot is made when its first action arrives.
    const int rank = static_cast<int>(group - groups.begin());
    auto& slot = _collection[rank];
    if (!slot) slot = std::make_shared<QueueActionGroup>(group->ID(), group->Limitless());
    auto& bucket = slot->BucketOf(*row);
    // A singleton replaces waiting actions of exactly its own runtime type, and only within the
    // same bucket; one that is already running has left the bucket and is not affected.
    if (IsSingleton(*action)) {
        auto& waiting = bucket.actions;
        const auto before = waiting.size();
        IQueueAction& added = *action;
        std::erase_if(waiting, [&](const QueueActionGroup::Waiting& each) {
            return typeid(*each.action) == typeid(added);
        });
        if (const auto removed = before - waiting.size(); removed > 0) {
            Engine::Log::Warning(fmt::format("[ActionQueue] {} replaced {} actions as Single Action",
                                             action->ToString(), removed));
        }
    }
    bucket.actions.push_back({std::move(action), requested});
}

void ActionQueue::Execute(const std::string& priority, std::shared_ptr<IQueueAction> action) {
    if (!action) return;
    if (_executionBlock) {
        Engine::Log::Warning("[ActionQueue] Enqueue: ActionQueue is blocked!");
        action->Terminate();
        return;
    }
    // While a drain is running, the action joins the current executor at once. The priority is not
    // looked up on this path, so it needs no configured row.
    if (!_executionQueue && _executor) {
        _executor->Execute(std::move(action));
        return;
    }
    // Queued for its turn, but outside the limit, as it would have been had it joined a drain.
    Queue(priority, std::move(action), true);
}

// Reopens the queue after Terminate and starts the count from zero, but leaves _executionQueue as
// it is: after a Terminate, LateTick stays idle until Execute() starts a drain.
void ActionQueue::Prepare() {
    Engine::Log::Info("[ActionQueue] Prepare at " + StateName());
    _executionBlock = false;
    _executed = 0;
    _scene.reset();
    _sceneTaken = false;
    if (auto scene = Core::Events::ContainerContext::Instance().Container()) {
        _scene = scene;
        // Records that a container was present at this point; executors receive the flag along
        // with _scene.
        _sceneTaken = true;
    }
    const bool first = _stateHolder && _stateHolder->PrevState().Is<Core::Interface::GameState::InitState>();
    _executionLimit = first ? _config->StartupLimit() : _config->RuntimeLimit();
}

void ActionQueue::Execute() {
    Drain().Forget();
}

void ActionQueue::Terminate() {
    Engine::Log::Info("[ActionQueue] Terminate at " + StateName());
    _executionBlock = true;
    _executionQueue = true;
    _scene.reset();
    _sceneTaken = false;
    if (const auto waiting = Count(); waiting > 0) {
        Engine::Log::Warning(fmt::format("[ActionQueue] Terminate: clear {} action(s) from queue!", waiting));
        // Gathered first and terminated only after _collection is cleared, so an action that calls
        // back into the queue cannot disturb the iteration. Whatever it tries to add is refused,
        // as _executionBlock is already set.
        std::vector<std::shared_ptr<IQueueAction>> dropped;
        for (auto& [rank, group] : _collection) {
            for (auto& [number, bucket] : group->Buckets())
                for (auto& waiting : bucket.actions) dropped.push_back(waiting.action);
        }
        _collection.clear();
        for (auto& action : dropped) action->Terminate();
    }
    _collection.clear();
    // Moved out before Cancel because cancelling may resume Drain, which then finds _cancellation
    // null and leaves the source to this call.
    if (auto cancellation = std::move(_cancellation)) {
        cancellation->Cancel();
        cancellation->Dispose();
    }
}

void ActionQueue::LateTick() {
    if (!_globalCancellationToken || _globalCancellationToken->IsCancellationRequested()) return;
    // The empty check also spares the log the two lines that a drain writes even with nothing to
    // run.
    if (_executionQueue || _executor || _collection.empty()) return;
    Drain().Forget();
}

// Leaves the token null, which LateTick and the loop in Drain both read as a stop: no further
// action is taken from the queue.
void ActionQueue::Dispose() {
    if (auto global = std::move(_globalCancellationToken)) {
        global->Cancel();
        global->Dispose();
    }
}

// Counts waiting actions only; the running one was removed by Dequeue.
std::size_t ActionQueue::Count() const {
    std::size_t count = 0;
    for (auto& [rank, group] : _collection) count += group->Count();
    return count;
}

std::string ActionQueue::ToString() const {
    if (_collection.empty()) return "EMPTY!";
    std::string text;
    for (auto& [rank, group] : _collection) {
        if (!text.empty()) text += "\n";
        text += group->ToString();
    }
    return text;
}

std::optional<ActionQueue::Dequeued> ActionQueue::Dequeue() {
    while (!_collection.empty()) {
        auto groupAt = _collection.begin();
        auto& group = *groupAt->second;
        auto& buckets = group.Buckets();
        // Empty lists, and then an empty group, make way for the next.
        while (!buckets.empty() && buckets.begin()->second.actions.empty()) buckets.erase(buckets.begin());
        if (buckets.empty()) {
            _collection.erase(groupAt);
            continue;
        }
        auto& bucket = buckets.begin()->second;
        Dequeued next{bucket.actions.front().action, bucket.row, bucket.actions.front().requested};
        bucket.actions.pop_front();
        // With a limit of 3 and three counted runs, 3 < 3 fails, so the action is terminated and
        // the loop tries the next. The row's Countable flag plays no part here: once the limit is
        // reached, uncounted actions of a limited group are skipped too.
        if (group.Limitless() || next.requested || _executed < _executionLimit) {
            if (group.Count() == 0) _collection.erase(groupAt);
            return next;
        }
        Engine::Log::Warning(fmt::format("[ActionQueue] Dequeue: {} is SKIPPED due to execution limit!",
                                         next.action->ToString()));
        next.action->Terminate();
    }
    return std::nullopt;
}

Engine::Tasks::Task<> ActionQueue::Drain() {
    // Holds the queue alive across the co_await, even if its owners let go meanwhile.
    auto self = shared_from_this();
    // A set _executor means another drain is under way, and that one will also take whatever has
    // been queued since.
    if (_executor) co_return;
    _executionQueue = false;
    Engine::Log::Info(fmt::format("[ActionQueue] Execute at {}. Queue:\n{}", StateName(), ToString()));
    while (_globalCancellationToken && !_globalCancellationToken->IsCancellationRequested()) {
        auto next = Dequeue();
        if (!next) break;
        _cancellation = std::make_shared<Engine::Tasks::CancellationTokenSource>();
        auto executor = std::make_shared<ActionQueueExecutor>(_cancellation->Token(), _scene, _sceneTaken);
        _executor = executor;
        executor->Execute(next->action);
        bool succeeded = true;
        try {
            co_await executor->Completion();
        } catch (...) {
            // A failed or cancelled action ends only its own turn: the exception stops here, the
            // run is not counted, and the loop goes on to the next action.
            succeeded = false;
        }
        if (succeeded) {
            _executor = nullptr;
            if (next->row.Countable && !next->requested) ++_executed;
        } else if (_cancellation) {
            // Actions that joined the executor stop too.
            _cancellation->Cancel();
        }
        if (auto cancellation = std::move(_cancellation)) cancellation->Dispose();
        _executor = nullptr;
        Engine::Log::Info(fmt::format("[ActionQueue] {} executed - {}/{}. Queue:\n{}",
                                      next->action->ToString(), _executed, _executionLimit, ToString()));
    }
    Engine::Log::Info(fmt::format("[ActionQueue] Execute at {} is COMPLETE - {}/{}!", StateName(), _executed,
                                  _executionLimit));
}

}  // namespace Core::ActionQueue
