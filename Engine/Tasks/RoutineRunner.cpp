#include "Engine/Tasks/RoutineRunner.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Tasks {

using Engine::Runtime::MainLoop;
using Engine::Runtime::Phase;
using Engine::Runtime::Time;
using WaitKind = WaitInstruction::WaitKind;

namespace {
constexpr double DelaySlack = 1e-6;

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

struct RoutineRunner::Entry {
    std::uint64_t id = 0;
    // Innermost routine last.
    std::vector<Routine> stack;
    // Empty: wait for the next frame.
    std::optional<WaitInstruction> wait;
    std::int64_t parkedFrame = 0;
    std::uint64_t parkedEndRun = 0;
    double elapsed = 0.0;
    bool stepping = false;
    bool stopRequested = false;
    bool finished = false;
    std::shared_ptr<CompletionSource<>> completion;
    CancellationTokenRegistration registration;
};

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() {
    // A failure while stopping (a completion's continuation, a log sink) must not leave
    // the destructor: that ends the process.
    try {
        StopAll();
    } catch (...) {
        Engine::Log::Error("[Tasks] Stopping the routines failed: " +
                           Engine::Text::DescribeException(std::current_exception()));
    }
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    return Launch(std::move(routine), nullptr);
}

// The token is a copy: the first step may destroy the one the caller passed.
Task<> RoutineRunner::Run(Routine routine, CancellationToken token) {
    if (!routine.IsValid()) throw std::invalid_argument("The routine is empty.");
    if (token.IsCancellationRequested()) return FromCanceled(token);
    auto completion = std::make_shared<CompletionSource<>>();
    Task<> task = completion->Task();
    std::weak_ptr<int> life = _life;
    RoutineHandle handle = Launch(std::move(routine), completion);
    if (life.expired()) return task;  // the first step destroyed the runner
    if (Entry* entry = Find(handle); entry && token.CanBeCanceled()) {
        // The token may be cancelled on another thread: the run is stopped on the main thread.
        entry->registration = token.Register([this, handle, life] {
            auto stop = [this, handle, life] {
                if (!life.expired()) Stop(handle);
            };
            if (Scheduler::Main().IsMainThread()) {
                stop();
            } else {
                Scheduler::Main().Post(stop);
            }
        });
    }
    return task;
}

RoutineHandle RoutineRunner::Launch(Routine routine, std::shared_ptr<CompletionSource<>> completion) {
    if (!routine.IsValid()) throw std::invalid_argument("The routine is empty.");
    EnsureSubscribed();
    auto entry = std::make_shared<Entry>();
    entry->id = ++_nextId;
    entry->stack.push_back(std::move(routine));
    entry->completion = std::move(completion);
    _entries.push_back(entry);
    RoutineHandle handle{entry->id};
    ++_busy;
    if (!Advance(entry)) return handle;
    --_busy;
    Purge();
    return handle;
}

void RoutineRunner::EnsureSubscribed() {
    // Also after MainLoop::Reset, which drops every subscription.
    auto& loop = MainLoop::Instance();
    if (!_frameSubscription.Active())
        _frameSubscription = loop.Subscribe(Phase::ResumeTasks, [this] { RunFrame(); });
    if (!_endSubscription.Active())
        _endSubscription = loop.Subscribe(Phase::EndOfFrame, [this] { RunEndOfFrame(); });
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineHandle handle) const {
    if (!handle.IsValid()) return nullptr;
    for (auto& entry : _entries) {
        if (entry->id == handle.Id && !entry->finished) return entry.get();
    }
    return nullptr;
}

bool RoutineRunner::Advance(const std::shared_ptr<Entry>& held) {
    Entry& entry = *held;
    std::weak_ptr<int> life = _life;
    for (;;) {
        bool more = false;
        entry.stepping = true;
        try {
            more = entry.stack.back().MoveNext();
        } catch (...) {
            entry.stepping = false;
            Finish(entry, std::current_exception(), false);
            return !life.expired();
        }
        entry.stepping = false;
        if (life.expired()) {
            // The step destroyed the runner; its run ends here (held keeps the entry).
            Finish(entry, nullptr, true);
            return false;
        }
        if (entry.stopRequested) {
            Finish(entry, nullptr, true);
            return !life.expired();
        }
        if (!more) {
            entry.stack.pop_back();
            if (entry.stack.empty()) {
                Finish(entry, nullptr, false);
                return !life.expired();
            }
            Park(entry, nullptr);  // the outer routine goes on next frame
            return true;
        }
        Routine& top = entry.stack.back();
        switch (top.CurrentKind()) {
            case Routine::YieldKind::Nothing:
                Park(entry, nullptr);
                return true;
            case Routine::YieldKind::Wait:
                Park(entry, &top.CurrentWait());
                return true;
            case Routine::YieldKind::Nested: {
                Routine nested = top.TakeNested();
                entry.stack.push_back(std::move(nested));
                break;  // its first step runs now
            }
        }
    }
}

void RoutineRunner::Park(Entry& entry, const WaitInstruction* wait) {
    if (wait) {
        entry.wait.emplace(*wait);
    } else {
        entry.wait.reset();
    }
    entry.parkedFrame = Time::FrameCount();
    entry.parkedEndRun = _endRuns;
    entry.elapsed = 0.0;
}

bool RoutineRunner::Satisfied(Entry& entry) {
    if (!entry.wait) return true;
    const WaitInstruction& wait = *entry.wait;
    switch (wait.Kind()) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::Frames:
            return Time::FrameCount() >= entry.parkedFrame + wait.FrameCount();
        case WaitKind::Seconds:
            entry.elapsed += Time::DeltaTime();
            return entry.elapsed + DelaySlack >= wait.SecondsToWait();
        case WaitKind::RealtimeSeconds:
            entry.elapsed += Time::UnscaledDeltaTime();
            return entry.elapsed + DelaySlack >= wait.SecondsToWait();
        case WaitKind::Until: {
            // A copy: the predicate may end this run, which drops the wait it belongs to.
            auto predicate = wait.Predicate();
            return predicate();
        }
        case WaitKind::ForTask:
            return wait.TaskState()->IsCompleted();
    }
    return true;
}

void RoutineRunner::RunFrame() {
    const auto frame = Time::FrameCount();
    std::weak_ptr<int> life = _life;
    ++_busy;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        std::shared_ptr<Entry> held = _entries[i];
        Entry& entry = *held;
        if (entry.finished || entry.parkedFrame >= frame) continue;
        if (entry.wait && entry.wait->Kind() == WaitKind::EndOfFrame) continue;
        if (entry.wait && entry.wait->Token().IsCancellationRequested()) {
            Finish(entry, std::make_exception_ptr(OperationCanceledException(entry.wait->Token())), false);
            if (life.expired()) return;
            continue;
        }
        bool ready = false;
        try {
            ready = Satisfied(entry);
        } catch (...) {
            Finish(entry, std::current_exception(), false);
            if (life.expired()) return;
            continue;
        }
        if (life.expired()) return;  // the predicate destroyed the runner
        // A predicate may have stopped this run.
        if (ready && !entry.finished && !Advance(held)) return;
    }
    --_busy;
    Purge();
}

void RoutineRunner::RunEndOfFrame() {
    std::weak_ptr<int> life = _life;
    ++_endRuns;
    ++_busy;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        std::shared_ptr<Entry> held = _entries[i];
        Entry& entry = *held;
        if (entry.finished || !entry.wait || entry.wait->Kind() != WaitKind::EndOfFrame) continue;
        if (entry.parkedEndRun >= _endRuns) continue;
        if (entry.wait->Token().IsCancellationRequested()) {
            Finish(entry, std::make_exception_ptr(OperationCanceledException(entry.wait->Token())), false);
            if (life.expired()) return;
            continue;
        }
        if (!Advance(held)) return;
    }
    --_busy;
    Purge();
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry) return false;
    if (entry->stepping) {
        entry->stopRequested = true;
        return true;
    }
    std::weak_ptr<int> life = _life;
    ++_busy;
    Finish(*entry, nullptr, true);  // an awaiter of the run may destroy the runner
    if (life.expired()) return true;
    --_busy;
    Purge();
    return true;
}

void RoutineRunner::StopAll() {
    ++_busy;
    // Stopping may start new runs (a routine's locals); those are stopped too.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished) continue;
        if (entry.stepping) {
            entry.stopRequested = true;
        } else {
            Finish(entry, nullptr, true);
        }
    }
    --_busy;
    Purge();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return Find(handle) != nullptr;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->finished; }));
}

void RoutineRunner::Finish(Entry& entry, std::exception_ptr error, bool stopped) {
    if (entry.finished) return;
    entry.finished = true;
    entry.registration.Dispose();
    // Innermost first, as the routines unwind.
    while (!entry.stack.empty()) entry.stack.pop_back();
    entry.wait.reset();
    auto completion = std::move(entry.completion);
    if (completion) {
        if (error) {
            completion->TrySetException(std::move(error));
        } else if (stopped) {
            completion->TrySetCanceled();
        } else {
            completion->TrySetResult();
        }
    } else if (error && !IsCancellation(error)) {
        Engine::Log::Error("[Tasks] Routine failed: " + Engine::Text::DescribeException(error));
    }
}

void RoutineRunner::Purge() {
    if (_busy > 0) return;
    std::erase_if(_entries, [](const auto& entry) { return entry->finished; });
}

}  // namespace Engine::Tasks
