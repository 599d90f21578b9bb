/*
 * Measures what the task system costs per resume, per frame and per finished task. Most benchmarks
 * start a number of endless tasks or routines, step a TestLoop once per iteration and divide the
 * time by the number of waiters. The endless ones read a stop flag that lives on the benchmark's
 * stack, so each benchmark sets the flag and resumes them once more before it returns. The
 * completion source benchmarks need no frame steps, as setting a result resumes the waiting tasks
 * directly.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

using namespace Engine::Tasks;
using Engine::Runtime::TestLoop;

namespace {

Task<> EveryFrame(const bool* stop) {
    while (!*stop) co_await NextFrame();
}

// Same loop as EveryFrame, but each wait goes through Delay, so the two benchmarks can be compared
// at 1000 tasks.
Task<> DelayLoop(const bool* stop) {
    while (!*stop) co_await Delay(0.0);
}

// The routine counterpart: yielding nullptr hands control back until the runner's next step.
Routine RoutineEveryFrame(const bool* stop) {
    while (!*stop) co_yield nullptr;
}

// Cost per awaiting task per frame: N tasks each await NextFrame in a loop.
void BM_NextFrameResumePerTask(benchmark::State& state) {
    TestLoop loop;
    bool stop = false;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Task<>> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(EveryFrame(&stop));
    for (auto _ : state) loop.Step();
    // Counts one resume per task per step, so 1000 tasks over 50 iterations are 50000 items.
    state.SetItemsProcessed(state.iterations() * count);
    // The flag must be set before this last step: each task then wakes, sees it and ends while the
    // flag still exists.
    stop = true;
    loop.Step();
}
BENCHMARK(BM_NextFrameResumePerTask)->Arg(1000)->Arg(10000);

void BM_DelayResumePerTask(benchmark::State& state) {
    TestLoop loop;
    bool stop = false;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Task<>> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(DelayLoop(&stop));
    for (auto _ : state) loop.Step();
    state.SetItemsProcessed(state.iterations() * count);
    stop = true;
    loop.Step();
}
BENCHMARK(BM_DelayResumePerTask)->Arg(1000);

// Frame cost with nothing waiting (the scheduler's fixed overhead).
void BM_EmptyFrame(benchmark::State& state) {
    TestLoop loop;
    Scheduler::Main().Post([] {});
    for (auto _ : state) loop.Step();
}
BENCHMARK(BM_EmptyFrame);

// One task awaits a fresh source in a loop; each iteration completes the current source,
// which resumes the task at once, which makes the next source and waits again.
Task<> PingPong(std::unique_ptr<CompletionSource<int>>* slot, const bool* stop, long* sum) {
    while (!*stop) {
        *slot = std::make_unique<CompletionSource<int>>();
        *sum += co_await (*slot)->Task();
    }
}

void BM_CompletionSourceSetAndResume(benchmark::State& state) {
    TestLoop loop;
    bool stop = false;
    long sum = 0;
    std::unique_ptr<CompletionSource<int>> slot;
    Task<> task = PingPong(&slot, &stop, &sum);
    int value = 0;
    // PingPong has run up to its first await by the time its call returns, so slot already holds a
    // source here. Each result leads to a new source before the next iteration.
    for (auto _ : state) slot->TrySetResult(++value);
    benchmark::DoNotOptimize(sum);
    stop = true;
    // With stop already set, this result adds 0 to the sum and lets the task leave its loop. In
    // the other order it would make another source and wait on it.
    slot->TrySetResult(0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompletionSourceSetAndResume);

// Several awaiters on one source, all resumed by one TrySetResult.
Task<int> AwaitOnce(Task<int> task) {
    co_return co_await task;
}

void BM_CompletionSourceFanOut(benchmark::State& state) {
    TestLoop loop;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The source and its awaiters are made within the timed loop, so their creation counts
        // towards the result.
        CompletionSource<int> source;
        std::vector<Task<int>> awaiters;
        awaiters.reserve(count);
        for (int i = 0; i < count; ++i) awaiters.push_back(AwaitOnce(source.Task()));
        source.TrySetResult(1);
        // Read without a loop step, which relies on TrySetResult having resumed the awaiters
        // before it returned.
        benchmark::DoNotOptimize(awaiters.back().Result());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CompletionSourceFanOut)->Arg(100);

// A task that completes without suspending: frame allocation and result hand-over.
Task<int> Synchronous(int value) {
    co_return value + 1;
}

void BM_SynchronousTask(benchmark::State& state) {
    int value = 0;
    // Each result is the next input, so the calls form a chain and none can be dropped.
    for (auto _ : state) value = Synchronous(value).Result();
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_SynchronousTask);

void BM_RoutineStepPerRoutine(benchmark::State& state) {
    TestLoop loop;
    RoutineRunner runner;
    bool stop = false;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) runner.Start(RoutineEveryFrame(&stop));
    for (auto _ : state) loop.Step();
    state.SetItemsProcessed(state.iterations() * count);
    stop = true;
    loop.Step();
}
BENCHMARK(BM_RoutineStepPerRoutine)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
