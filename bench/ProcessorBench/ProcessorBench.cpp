// One user action through the processor: 20 process builders on the target's type, then a
// post-process chain of 10 or 128 steps, in Gameplay (views built, the run recorded) and in
// Simulate (one cached process per builder, nothing recorded). Allocations are counted per call.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Game/CoreKernel/Processors/FeatureBuilder.h"
#include "Game/CoreKernel/Processors/FeatureProcessor.h"
#include "bench/Shared/CountedAllocations.h"

using Bench::allocations;

namespace {

using namespace Game::CoreKernel::Processors;
using ObjectData::FeatureProcessType;
using ObjectData::LevelObjectType;

// A target with a fixed type; the builders are installed for that same type, otherwise they would
// not apply to it.
struct Piece final : ILevelObject {
    int ID() const override { return 1; }
    LevelObjectType ObjectType() const override { return LevelObjectType::Cell; }
};

// The smallest process that still changes something. Reverse undoes exactly what Process did.
struct Count final : DataProcess {
    void Process(ProcessingContext&) override { ++value; }
    void Reverse(ProcessingContext&) override { --value; }
    int value = 0;
};
// The views do nothing, so the Gameplay figure holds the cost of making and running them but no
// animation work.
struct CountView final : ViewProcessOf<Count> {
    void ProcessView(GraphAnimationBuilder*, Count*) override {}
    void ReverseView(GraphAnimationBuilder*, Count*) override {}
};

// Agrees to every build. The value is reset in InitializeData because a cached process comes back
// with the count of its last use.
struct Main final : FeatureProcessBuilder<Count, CountView> {
    bool PrepareForBuild(const std::shared_ptr<ILevelObject>&) override { return true; }
    void InitializeData(Count& data) override { data.value = 0; }
};
struct Chain final : FeaturePostProcessBuilder<Count, CountView> {
    int steps = 10;
    // Ends the chain: the builder accepts while the context's step is below the limit and refuses
    // from there on. The default of 10 is replaced by MakeProcessor.
    bool PrepareForBuild(ProcessingContext& context) override { return context.Step < steps; }
    void InitializeData(Count& data) override { data.value = 0; }
};

std::shared_ptr<FeatureProcessor> MakeProcessor(Mode mode, int steps) {
    auto processor = std::make_shared<FeatureProcessor>(mode, nullptr);
    for (int i = 0; i < 20; ++i) {
        auto builder = std::make_shared<Main>();
        // Each builder gets its own process type, from 0 to 19, and has its settings before it is
        // installed. The processor is initialised only after the last install.
        builder->SetSettings(
            std::make_shared<ProcessBuilderAttribute>(static_cast<FeatureProcessType>(i), mode));
        processor->Install(builder, {LevelObjectType::Cell});
    }
    auto chain = std::make_shared<Chain>();
    chain->steps = steps;
    chain->SetSettings(std::make_shared<PostProcessBuilderAttribute>(FeatureProcessType::Path, mode));
    processor->Install(chain, {LevelObjectType::Cell});
    processor->Initialize(nullptr);
    return processor;
}

void BM_Process(benchmark::State& state) {
    const Mode mode = state.range(0) == 0 ? Mode::Gameplay : Mode::Simulate;
    auto processor = MakeProcessor(mode, static_cast<int>(state.range(1)));
    const std::shared_ptr<ILevelObject> target = std::make_shared<Piece>();
    processor->Process(target);  // first use fills the caches
    // Drops what the warm-up call recorded, so the first timed pass starts with an empty history
    // like the later ones.
    processor->ClearHistory();
    long long allocated = 0;
    for (auto _ : state) {
        // The counter is read right around the call, so allocations made by ClearHistory are left
        // out. Relaxed order is enough, as only the difference between two values matters.
        const long long before = allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(processor->Process(target));
        allocated += allocations.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        // Without this the recorded runs would pile up from pass to pass in Gameplay.
        processor->ClearHistory();
        state.ResumeTiming();
    }
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.SetLabel(mode == Mode::Gameplay ? "Gameplay" : "Simulate");
}
// Makes four runs, each mode with each chain length; 0 selects Gameplay and 1 selects Simulate.
BENCHMARK(BM_Process)->ArgsProduct({{0, 1}, {10, 128}})->ArgNames({"simulate", "chain"});

}  // namespace

BENCHMARK_MAIN();
