/*
 * Times one manager update with 300 value tweens in three forms: plain floats, vectors with an
 * update callback, and sequences. Each benchmark fills the shared tween manager, advances it by a
 * fixed 60 Hz step per iteration, and clears it at the end. The setters write through raw pointers
 * into a local vector, so that vector must keep its size and the clearing must happen before it
 * goes out of scope.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Tween;

namespace {

constexpr int TweenCount = 300;
constexpr float FrameDelta = 1.f / 60.f;

// 300 endless float tweens (so none ends while measured), each writing its own value.
void Update300FloatTweens(benchmark::State& state) {
    std::vector<float> values(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 s to 3.49 s, so the tweens do not all turn round in the same
        // frame.
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.f, 0.5f + 0.01f * i)
            ->SetEase(Ease::InOutCubic)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    auto& manager = Tweens::Manager();
    for (auto _ : state) {
        // Both deltas are the fixed step, so the work does not depend on how fast the machine
        // runs.
        manager.Update(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
    // The manager outlives this function. Tweens left in it would write to freed memory and add to
    // the next benchmark's load.
    Tweens::Clear();
}
BENCHMARK(Update300FloatTweens);

void Update300Vec3TweensWithCallbacks(benchmark::State& state) {
    std::vector<Engine::Scene::Vec3> values(TweenCount);
    // Captured by reference in the callbacks, so it has to live until Clear, just like the values.
    int updates = 0;
    for (int i = 0; i < TweenCount; ++i) {
        auto* value = &values[static_cast<std::size_t>(i)];
        // All have the same 0.4 s duration, so they loop together about every 24 updates.
        Tweens::To([value] { return *value; }, [value](const Engine::Scene::Vec3& v) { *value = v; },
                   Engine::Scene::Vec3{1.f, 2.f, 3.f}, 0.4f)
            ->SetEase(Ease::OutBack)
            ->SetLoops(-1)
            ->OnUpdate([&updates] { ++updates; });
    }
    auto& manager = Tweens::Manager();
    for (auto _ : state) {
        manager.Update(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * TweenCount);
    Tweens::Clear();
}
BENCHMARK(Update300Vec3TweensWithCallbacks);

// 100 sequences of a move, a joined fade and an appended scale: 300 running leaves.
void Update100SequencesOfThree(benchmark::State& state) {
    std::vector<float> values(TweenCount);
    // Returns a setter that holds its own copy of the pointer, so it stays valid after the call.
    auto setter = [](float* value) { return [value](float v) { *value = v; }; };
    for (int i = 0; i < TweenCount / 3; ++i) {
        // Each sequence owns three neighbouring values: sequence 2 writes 6, 7 and 8. The first
        // two change together for 0.5 s and the third follows, so one pass takes 1 s.
        float* v = &values[static_cast<std::size_t>(i) * 3];
        Tweens::NewSequence()
            ->Append(Tweens::FromTo<float>(setter(v), 0.f, 1.f, 0.5f))
            ->Join(Tweens::FromTo<float>(setter(v + 1), 0.f, 1.f, 0.5f))
            ->Append(Tweens::FromTo<float>(setter(v + 2), 0.f, 1.f, 0.5f))
            ->SetLoops(-1, LoopType::Yoyo);
    }
    auto& manager = Tweens::Manager();
    for (auto _ : state) {
        manager.Update(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
    Tweens::Clear();
}
BENCHMARK(Update100SequencesOfThree);

}  // namespace

BENCHMARK_MAIN();
