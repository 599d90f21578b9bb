/*
 * Keeps the intrusive lists of parked waits and live coroutine frames, plus a queue of posted
 * callbacks, and drives them from two main loop phases. ResumeTasks drains the queue first, then
 * polls the frame waits in parking order; EndOfFrame polls its own list. A wait that is satisfied
 * or cancelled leaves its slot empty before its coroutine resumes, and the holes are squeezed out
 * after the pass. The wait lists carry no lock and belong to the main thread, while posts and the
 * frame registry each have a mutex. Clearing drops waits and posts, then destroys the frames.
 */
#include "Engine/Tasks/Scheduler.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Engine::Tasks {

using Engine::Runtime::MainLoop;
using Engine::Runtime::Phase;
using Engine::Runtime::Time;

namespace {

// Set at exit: frames are then left alone (their destructors could reach torn-down statics).
std::atomic<bool> s_exiting{false};

}  // namespace

// Lives in the loop's ResumeTasks handler: MainLoop::Reset drops that handler and with it
// this sentinel, which is how the scheduler learns of a reset.
struct Scheduler::ResetSentinel {
    ~ResetSentinel() {
        if (!s_exiting.load()) Scheduler::Main().OnLoopReset();
    }
};

Scheduler& Scheduler::Main() {
    // Never destroyed: frames still suspended at exit stay reachable and nothing runs late.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

namespace {
// Made during static initialisation, so the main thread is known before any worker starts.
[[maybe_unused]] Scheduler& s_mainScheduler = Scheduler::Main();
}  // namespace

Scheduler::Scheduler() : _mainThread(std::this_thread::get_id()) {
    MainLoop::Instance();  // constructed first, so the exit flag below is set before it dies
    std::atexit([] { s_exiting.store(true); });
    EnsureSubscribed();
}

void Scheduler::EnsureSubscribed() {
    if (_resumeSubscription.Active() && _endSubscription.Active()) return;
    // Destructors run by Clear may start tasks or park waits; subscribing then is put off until
    // the next use.
    if (_clearing || s_exiting.load()) return;
    auto& loop = MainLoop::Instance();
    if (!_resumeSubscription.Active()) {
        // Shared ownership lets copies of the handler hold one sentinel, so its destructor runs
        // once, when the last copy goes.
        auto sentinel = std::make_shared<ResetSentinel>();
        _resumeSubscription = loop.Subscribe(Phase::ResumeTasks, [this, sentinel] { RunResumeTasks(); });
    }
    if (!_endSubscription.Active()) {
        _endSubscription = loop.Subscribe(Phase::EndOfFrame, [this] { RunEndOfFrame(); });
    }
}

void Scheduler::Post(std::function<void()> action) {
    if (!action) return;
    {
        std::lock_guard lock(_postMutex);
        _posted.push_back(std::move(action));
    }
    // Other threads only queue: the subscriptions have no lock, so they are touched on the main
    // thread alone.
    if (IsMainThread()) EnsureSubscribed();
}

void Scheduler::CheckMainThread() const {
    if (!IsMainThread()) {
        throw std::logic_error(
            "Engine waits must be awaited on the main thread (await SwitchToMainThread first).");
    }
}

void Scheduler::AddWait(detail::WaitNode& node) {
    EnsureSubscribed();
    auto& list = node._phase == Phase::EndOfFrame ? _endWaits : _frameWaits;
    // RunResumeTasks skips nodes stamped with the current frame: a wait parked in frame 10 is
    // first polled in frame 11.
    node._frame = Time::FrameCount();
    node._slot = list.size();
    list.push_back(&node);
}

// Leaves a null hole instead of erasing, so the slots of other nodes and the index of a pass in
// progress stay right. Removing B from [A, B, C] gives [A, null, C] with one hole, and C keeps
// slot 2.
void Scheduler::RemoveWait(detail::WaitNode& node) noexcept {
    if (node._slot == detail::WaitNode::NoSlot) return;
    bool end = node._phase == Phase::EndOfFrame;
    auto& list = end ? _endWaits : _frameWaits;
    if (node._slot < list.size() && list[node._slot] == &node) {
        list[node._slot] = nullptr;
        ++(end ? _endHoles : _frameHoles);
    }
    node._slot = detail::WaitNode::NoSlot;
}

void Scheduler::AddFrame(detail::FrameNode& node) {
    {
        std::lock_guard lock(_frameMutex);
        node._prev = _framesTail;
        node._next = nullptr;
        if (_framesTail) {
            _framesTail->_next = &node;
        } else {
            _framesHead = &node;
        }
        // Appending at the tail keeps the registry in start order, which Clear relies on to go
        // newest first.
        _framesTail = &node;
        node._registered = true;
        ++_frameCount;
    }
    if (IsMainThread()) EnsureSubscribed();
}

void Scheduler::RemoveFrame(detail::FrameNode& node) noexcept {
    std::lock_guard lock(_frameMutex);
    if (!node._registered) return;
    if (node._prev) {
        node._prev->_next = node._next;
    } else {
        _framesHead = node._next;
    }
    if (node._next) {
        node._next->_prev = node._prev;
    } else {
        _framesTail = node._prev;
    }
    node._prev = node._next = nullptr;
    node._registered = false;
    --_frameCount;
}

std::size_t Scheduler::WaitingCount() const {
    return _frameWaits.size() - _frameHoles + _endWaits.size() - _endHoles;
}

std::size_t Scheduler::LiveTaskCount() const {
    std::lock_guard lock(_frameMutex);
    return _frameCount;
}

namespace {

// Drops the holes left by resumed or destroyed waits, keeping the order of the rest.
template <class Reslot>
void CompactWaits(std::vector<detail::WaitNode*>& list, std::size_t& holes, Reslot reslot) {
    // The slot is written through a callback because it is private to WaitNode and its friend
    // Scheduler. With [A, null, C], C moves from slot 2 to 1 and the list shrinks to two.
    if (holes == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        reslot(list[i], kept);
        list[kept++] = list[i];
    }
    list.resize(kept);
    holes = 0;
}

}  // namespace

void Scheduler::RunResumeTasks() {
    _mainThread.store(std::this_thread::get_id());
    // Posts go before the polling, so waits they cancel or satisfy can already resume in this
    // pass.
    RunPosted();
    const auto frame = Time::FrameCount();
    // The size is checked again on each turn because DropWaits, if reached from resumed code,
    // empties the list.
    const std::size_t count = _frameWaits.size();
    // Waits added while this runs (by resumed tasks) began this frame and are skipped.
    for (std::size_t i = 0; i < count && i < _frameWaits.size(); ++i) {
        detail::WaitNode* node = _frameWaits[i];
        if (!node || node->_frame >= frame) continue;
        if (node->_token.IsCancellationRequested()) {
            node->_canceled = true;
        } else if (!node->Poll()) {
            continue;
        }
        // The slot is given up before resuming, since the coroutine may destroy the node. NoSlot
        // then keeps the node's destructor from counting the hole twice, and the node must not be
        // touched after resume.
        _frameWaits[i] = nullptr;
        node->_slot = detail::WaitNode::NoSlot;
        ++_frameHoles;
        node->_waiter.resume();
    }
    CompactWaits(_frameWaits, _frameHoles,
                 [](detail::WaitNode* node, std::size_t slot) { node->_slot = slot; });
}

void Scheduler::RunEndOfFrame() {
    // There is no frame stamp check here, so a wait parked earlier in a frame can end at that same
    // frame's end.
    const std::size_t count = _endWaits.size();
    // Waits added while this runs belong to the next frame's end.
    for (std::size_t i = 0; i < count && i < _endWaits.size(); ++i) {
        detail::WaitNode* node = _endWaits[i];
        if (!node) continue;
        if (node->_token.IsCancellationRequested()) {
            node->_canceled = true;
        } else if (!node->Poll()) {
            continue;
        }
        _endWaits[i] = nullptr;
        node->_slot = detail::WaitNode::NoSlot;
        ++_endHoles;
        node->_waiter.resume();
    }
    CompactWaits(_endWaits, _endHoles, [](detail::WaitNode* node, std::size_t slot) { node->_slot = slot; });
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postMutex);
        // Swapping lets callbacks run unlocked, so they may call Post without deadlock; what they
        // add waits for the next phase.
        posted.swap(_posted);
    }
    for (auto& action : posted) {
        try {
            action();
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Tasks] Posted callback failed", error);
        } catch (...) {
            Engine::Log::Error("[Tasks] Posted callback failed: unknown exception");
        }
    }
}

void Scheduler::DropWaits() {
    for (auto* list : {&_frameWaits, &_endWaits}) {
        for (auto* node : *list) {
            // Detached nodes skip RemoveWait when their frames are destroyed later.
            if (node) node->_slot = detail::WaitNode::NoSlot;
        }
        list->clear();
    }
    _frameHoles = _endHoles = 0;
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postMutex);
        // The dropped callbacks are destroyed after the lock is released, as their captures'
        // destructors may post again.
        posted.swap(_posted);
    }
}

void Scheduler::Clear() {
    if (_clearing) return;
    _clearing = true;
    // Posts and waits first: they refer to frames that are about to go.
    DropWaits();
    // Newest first, like unwinding; a destroyed frame's locals may end or start others.
    for (;;) {
        std::coroutine_handle<> frame;
        {
            std::lock_guard lock(_frameMutex);
            if (!_framesTail) break;
            // The tail is read afresh each round because destroying one frame can add or remove
            // others. The lock ends before destroy, since RemoveFrame takes the same mutex.
            frame = _framesTail->_frame;
        }
        frame.destroy();
    }
    // Catches waits and posts added by destructors during the loop.
    DropWaits();
    _clearing = false;
}

void Scheduler::OnLoopReset() {
    _resumeSubscription = {};
    _endSubscription = {};
    Clear();
}

namespace detail {

void FrameNode::JoinRegistry(std::coroutine_handle<> frame) {
    // Runs before the task's body, so even its first step is registered.
    _frame = frame;
    Scheduler::Main().AddFrame(*this);
}

void FrameNode::LeaveRegistry() noexcept {
    if (_registered) Scheduler::Main().RemoveFrame(*this);
}

WaitNode::~WaitNode() {
    if (_slot != NoSlot) Scheduler::Main().RemoveWait(*this);
}

bool WaitNode::ReadyIfCanceled() {
    Scheduler::Main().CheckMainThread();
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    return false;
}

void WaitNode::Park(std::coroutine_handle<> waiter, Phase phase) {
    _waiter = waiter;
    // AddWait picks the list by phase, so this must be set first.
    _phase = phase;
    Scheduler::Main().AddWait(*this);
}

void WaitNode::ThrowIfCanceled() const {
    // Tests the recorded outcome, not the token: a wait that was satisfied still succeeds if the
    // token is cancelled afterwards.
    if (_canceled) throw OperationCanceledException(_token);
}

}  // namespace detail

}  // namespace Engine::Tasks
