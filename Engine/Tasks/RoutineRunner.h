#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Tasks {

// Names one run of a RoutineRunner. An empty handle names nothing.
struct RoutineHandle {
    std::uint64_t Id = 0;
    bool IsValid() const { return Id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Advances routines once per frame, in the ResumeTasks phase, in the order they started.
//  - Start runs the first step at once, inside the call.
//  - A step that yields nothing resumes on the next frame; one that yields a wait resumes
//    when the wait is satisfied (see WaitInstruction).
//  - A step that yields a nested routine runs the nested routine's first step at once; the
//    nested routine then runs to its end, and the outer one resumes on the following frame.
//  - A failing step ends the whole run and is logged as "[Tasks] Routine failed: <what>"
//    (a cancellation ends it silently); with Run the failure goes to the returned task.
// Stop may be called from anywhere on the main thread, also from inside the run's own step
// (the run then ends when the step returns). Destroying the runner stops every run, also
// from inside one of its own steps or waits (a routine that destroys the object owning its
// runner): the running step finishes, then the run ends and nothing else of the runner runs.
// A main loop reset does not end runs; the runner subscribes to the loop again at its next
// Start. Main thread only.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Routine routine);
    // Starts the routine and returns a task that ends with the run: cancelled when the run is
    // stopped or the token is cancelled (at once on the main thread; cancelled from another
    // thread, on the main thread at the next ResumeTasks phase), faulted when a step fails.
    Task<> Run(Routine routine, CancellationToken token = {});

    // Returns whether the run was running.
    bool Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

private:
    struct Entry;

    RoutineHandle Launch(Routine routine, std::shared_ptr<CompletionSource<>> completion);
    Entry* Find(RoutineHandle handle) const;
    void EnsureSubscribed();
    // Returns false when the runner was destroyed meanwhile (then `this` is gone).
    bool Advance(const std::shared_ptr<Entry>& entry);
    void Park(Entry& entry, const WaitInstruction* wait);
    static bool Satisfied(Entry& entry);
    // Runs user code (the run's awaiters); touches only the entry.
    static void Finish(Entry& entry, std::exception_ptr error, bool stopped);
    void RunFrame();
    void RunEndOfFrame();
    void Purge();

    // Entries are shared so that a step in progress keeps its own entry (and its coroutine
    // frame) alive when a callback destroys the runner.
    std::vector<std::shared_ptr<Entry>> _entries;
    // Expires with the runner: what runs user code checks it before touching the runner again.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    std::uint64_t _nextId = 0;
    std::uint64_t _endRuns = 0;
    int _busy = 0;
    Engine::Runtime::Subscription _frameSubscription;
    Engine::Runtime::Subscription _endSubscription;
};

}  // namespace Engine::Tasks
