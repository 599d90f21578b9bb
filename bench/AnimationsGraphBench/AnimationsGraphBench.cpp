// Committing batches to the animation graph (groups, queues and late insertions over 100
// objects; immediate animations, so each commit also starts, completes and releases every
// node), and evaluating easings and splines. Allocations are counted per commit.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/Easing.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/ImmediateGraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Testing/RunnerGraphHost.h"
#include "Tools/Splines/CatmullRom.h"

namespace {
// Shared by the replaced operator new and by the benchmarks below, which read it before and after
// their loops and report the difference.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the global allocation function for the whole program, so allocations made inside the
// engine and the benchmark library count too. The default array new calls this one and is counted
// through it. Relaxed order is enough, since only the total matters and no other data is published
// through the counter.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failed allocation here, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Game::CoreKernel::AnimationsGraph;

// A node with no work of its own: completing it does nothing, so the time measured is that of the
// graph and not of the animation.
struct Pop final : ImmediateGraphAnim {
    std::shared_ptr<int> Target;
    void CompleteImmediately() override {}
    static void Describe(GraphAnimFields<Pop>& f) { f.Ref("Target", &Pop::Target); }
};

using BenchHost = Testing::RunnerGraphHost;

// Builds one batch of exactly `nodes` nodes in rounds of up to 12: five queued, five grouped and a
// late pair. With 100 nodes, eight full rounds make 96 and the ninth queues the last 4; with 10,
// the queue and the group use them all and no late pair is added.
void Commit(AnimationGraphController& controller, const std::vector<std::shared_ptr<int>>& objects,
            int nodes) {
    auto builder = controller.GetBuilder();
    auto pop = [&](int k) {
        auto anim = std::make_shared<Pop>();
        // The index wraps around the objects, so larger batches put several nodes on one target:
        // with 1000 nodes and 100 objects, each object is the target of 10.
        anim->Target = objects[static_cast<std::size_t>(k) % objects.size()];
        return anim;
    };
    int k = 0;
    while (k < nodes) {
        // A queue of five, a group of five, then a late insertion before a node added after it.
        auto queue = builder->AddQueue("queue");
        for (int i = 0; i < 5 && k < nodes; ++i, ++k) queue->Enqueue("q", pop(k));
        auto group = builder->AddGroup("group");
        for (int i = 0; i < 5 && k < nodes; ++i, ++k) group->Add("g", pop(k));
        // The pair is added whole or not at all. At k = 99 of 100 a late node without its anchor
        // would be left over, so the next round queues that last node instead.
        if (k + 2 <= nodes) {
            builder->AddBefore("anchor", "late", pop(k++), GraphAnimBuilderOptions::LateInsertion);
            builder->Add("anchor", pop(k++));
        }
    }
    builder->Dispose();
}

void BM_CommitBatch(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    // The library calls this function several times, once or more for each batch size, while a
    // static initializer runs once per process, so the type is registered a single time.
    static const bool cached = [] {
        AnimationModule module;
        module.Add<Pop>("Pop");
        GraphAnimationInjector::InitializeAnimationCache(module);
        return true;
    }();
    benchmark::DoNotOptimize(cached);
    AnimationGraphController controller;
    auto host = std::make_shared<BenchHost>(controller);
    controller.Initialize(host);
    std::vector<std::shared_ptr<int>> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(std::make_shared<int>(i));
    const int nodes = static_cast<int>(state.range(0));
    // Read after the setup, so the host and the 100 objects stay out of the count per commit.
    long long before = allocations.load();
    for (auto _ : state) {
        Commit(controller, objects, nodes);
        if (!controller.GetAnimationsGraph()->IsEmpty()) state.SkipWithError("the batch did not complete");
    }
    state.counters["allocs/commit"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    // The library multiplies an iteration-invariant rate by the iterations and divides it by the
    // time, so the nodes of a single commit are passed here.
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CommitBatch)->Arg(10)->Arg(100)->Arg(1000);

void BM_Easing(benchmark::State& state) {
    using Animations::Easing;
    float sum = 0.f;
    for (auto _ : state) {
        // Both ends are included, which makes 101 samples; with four curves each, that is the 404
        // items reported below.
        for (int i = 0; i <= 100; ++i) {
            float k = static_cast<float>(i) / 100.f;
            sum += Easing::Quadratic::Out(k) + Easing::Cubic::InOut(k) + Easing::Back::Out(k) +
                   Easing::Elastic::InOut(k);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 404);
}
BENCHMARK(BM_Easing);

void BM_SplineEvaluation(benchmark::State& state) {
    auto points = std::make_shared<std::vector<Tools::Splines::CatmullRomSpline::Point>>();
    for (int i = 0; i < 16; ++i) {
        // The second values run from 0 to 3.75 in steps of 0.25. The samples below go up to 99 *
        // 0.0375 = 3.7125, so they stay inside that range.
        points->emplace_back(Engine::Scene::Vec3{static_cast<float>(i), static_cast<float>(i % 3), 0.f},
                             static_cast<float>(i) * 0.25f);
    }
    Tools::Splines::CatmullRomSpline spline(points, false, false);
    Tools::Splines::CatmullRomSplineFloat zoom;
    for (int i = 0; i < 16; ++i)
        zoom.Points().emplace_back(static_cast<float>(i % 4), static_cast<float>(i) * 0.25f);
    zoom.ActivateRomSpline(false);
    long long before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            float t = static_cast<float>(i) * 0.0375f;
            benchmark::DoNotOptimize(spline.Get(t));
            benchmark::DoNotOptimize(zoom.Get(t));
        }
    }
    // A total over the whole run, not a figure per iteration, so even one allocation on the
    // evaluation path shows up.
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_SplineEvaluation);

}  // namespace

BENCHMARK_MAIN();
