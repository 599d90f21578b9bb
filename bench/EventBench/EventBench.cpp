#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"

using namespace Core::Events;

namespace {

constexpr int HandlerCount = 8;
constexpr const char* Type = "TransactionEvent.COMPLETE";

class Counter : public HandlesEvents<Counter> {
public:
    static void DeclareHandlers(HandlerTable<Counter>& t) {
        t.On(Type, &Counter::OnEvent).On("Other.NOTHING", &Counter::OnNothing);
    }
    void OnEvent(SignalEvent&) { ++count; }
    void OnNothing() { ++count; }
    long count = 0;
};

// Registers HandlerCount owners of one handler each on Type.
std::vector<std::shared_ptr<Counter>> Fill(EventDispatcher& dispatcher) {
    std::vector<std::shared_ptr<Counter>> owners;
    for (int i = 0; i < HandlerCount; ++i) {
        auto owner = std::make_shared<Counter>();
        dispatcher.AddListener(EventHandler(owner, "Project", *HandlerClass::Of<Counter>().Methods()[0]));
        owners.push_back(owner);
    }
    return owners;
}

// The baseline: a plain loop over eight std::function.
void PlainLoopOverEightFunctions(benchmark::State& state) {
    long count = 0;
    std::vector<std::function<void()>> handlers;
    for (int i = 0; i < HandlerCount; ++i) handlers.emplace_back([&count] { ++count; });
    for (auto _ : state) {
        for (auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(count);
}
BENCHMARK(PlainLoopOverEightFunctions);

// One event to eight handlers, the snapshot included (the event made once, as a sender would
// hold a prepared one).
void DispatchToEightHandlers(benchmark::State& state) {
    EventDispatcher dispatcher;
    auto owners = Fill(dispatcher);
    SignalEvent event(Type);
    for (auto _ : state) {
        dispatcher.Dispatch(event);
        benchmark::ClobberMemory();
    }
    if (owners[0]->count != static_cast<long>(state.iterations()))
        state.SkipWithError("handlers did not run");
}
BENCHMARK(DispatchToEightHandlers);

// The same with a new event per dispatch, as senders usually do (its type string is allocated).
void DispatchNewEventToEightHandlers(benchmark::State& state) {
    EventDispatcher dispatcher;
    auto owners = Fill(dispatcher);
    for (auto _ : state) {
        dispatcher.Dispatch(SignalEvent(Type));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DispatchNewEventToEightHandlers);

// An event type nobody handles: one map lookup.
void DispatchUnhandled(benchmark::State& state) {
    EventDispatcher dispatcher;
    auto owners = Fill(dispatcher);
    SignalEvent event("Nobody.HANDLES");
    for (auto _ : state) {
        dispatcher.Dispatch(event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DispatchUnhandled);

}  // namespace

BENCHMARK_MAIN();
