/*
 * Measures the dependency container: single lookups, lookups through parent containers, gathering
 * several bindings, creating objects with injection and a hook, and ticking. Each benchmark builds
 * its own root and bindings before the timed loop, so they share no state and can run in any
 * order. The small types above the benchmarks do almost nothing, which leaves the container's own
 * work as the cost.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Container/Container.h"

using namespace Engine::Container;

namespace {

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// Each N makes a separate class, which lets one interface be bound to several distinct
// implementations.
template <int N>
struct Service : IService {
    int Value() const override { return N; }
};

// An empty interface that serves only as something for the hook to ask for; the virtual destructor
// makes it polymorphic.
struct IHandlerOwner {
    virtual ~IHandlerOwner() = default;
};

// Found by a hook through its dynamic type (IInjectable).
struct InjectableOwner : IInjectable, IHandlerOwner {
    std::shared_ptr<IService> service;
    void Inject(Injector& in) override { service = in.Get<IService>(); }
};

// Found by a hook through the class it is injected as.
struct PlainOwner : IHandlerOwner {
    std::shared_ptr<IService> service;
    // Not virtual and not tied to IInjectable, so this method can be reached only where the
    // concrete class is known at compile time.
    void Inject(Injector& in) { service = in.Get<IService>(); }
};

struct Ticker : ITickable {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

void BM_ResolveSingle(benchmark::State& state) {
    auto root = Container::CreateRoot();
    root->Bind<IService>().To<Service<1>>().AsSingle();
    // Resolved once before the loop, so the creation of the single instance is not part of the
    // measured lookups.
    root->Resolve<IService>();
    for (auto _ : state) benchmark::DoNotOptimize(root->Resolve<IService>());
}
BENCHMARK(BM_ResolveSingle);

void BM_ResolveSingleById(benchmark::State& state) {
    auto root = Container::CreateRoot();
    root->Bind<IService>().WithId("CameraUI").To<Service<1>>().AsSingle();
    for (auto _ : state) benchmark::DoNotOptimize(root->Resolve<IService>("CameraUI"));
}
BENCHMARK(BM_ResolveSingleById);

// Static -> Project -> scene -> sub: the binding sits in the root, resolved from the sub-container.
void BM_ResolveThroughParentChain(benchmark::State& state) {
    auto root = Container::CreateRoot();
    root->Bind<IService>().To<Service<1>>().AsSingle();
    auto project = root->CreateChild("Project");
    auto scene = project->CreateChild("Level");
    // Three steps below the root that holds the binding, so each lookup has to climb through the
    // scene and the project.
    auto sub = scene->CreateSubContainer();
    for (auto _ : state) benchmark::DoNotOptimize(sub->Resolve<IService>());
}
BENCHMARK(BM_ResolveThroughParentChain);

// The interface is bound at none of the four levels, which makes this the cost of a failed lookup.
void BM_TryResolveMissingThroughChain(benchmark::State& state) {
    auto root = Container::CreateRoot();
    auto sub = root->CreateChild("Project")->CreateChild("Level")->CreateSubContainer();
    for (auto _ : state) benchmark::DoNotOptimize(sub->TryResolve<IService>());
}
BENCHMARK(BM_TryResolveMissingThroughChain);

void BM_ResolveAll8(benchmark::State& state) {
    auto root = Container::CreateRoot();
    root->Bind<IService>().To<Service<1>>().AsSingle();
    root->Bind<IService>().To<Service<2>>().AsSingle();
    root->Bind<IService>().To<Service<3>>().AsSingle();
    root->Bind<IService>().To<Service<4>>().AsSingle();
    // Four of the eight bindings sit in the root and four in the child that is asked, so the
    // gathering spans two containers.
    auto project = root->CreateChild("Project");
    project->Bind<IService>().To<Service<5>>().AsSingle();
    project->Bind<IService>().To<Service<6>>().AsSingle();
    project->Bind<IService>().To<Service<7>>().AsSingle();
    project->Bind<IService>().To<Service<8>>().AsSingle();
    for (auto _ : state) benchmark::DoNotOptimize(project->ResolveAll<IService>());
}
BENCHMARK(BM_ResolveAll8);

// Instantiate + Inject + one hook asking for an interface, as the event layer's hook does.
template <class TOwner>
void BM_InstantiateWithHook(benchmark::State& state) {
    auto root = Container::CreateRoot();
    root->Bind<IService>().To<Service<1>>().AsSingle();
    int owners = 0;
    // The hook is added to the root while the objects are created in its child. It holds `owners`
    // by reference, so nothing may be instantiated after that variable goes out of scope.
    root->AddPostInjectHook([&owners](Container&, const InjectedObject& object) {
        if (object.As<IHandlerOwner>()) ++owners;
    });
    auto scene = root->CreateChild("Level");
    for (auto _ : state) benchmark::DoNotOptimize(scene->Instantiate<TOwner>());
    // Using the count after the loop keeps the hook's work from being optimized away.
    benchmark::DoNotOptimize(owners);
}
BENCHMARK(BM_InstantiateWithHook<InjectableOwner>);
BENCHMARK(BM_InstantiateWithHook<PlainOwner>);

void BM_Tick100(benchmark::State& state) {
    auto root = Container::CreateRoot();
    for (int i = 0; i < 100; ++i) root->Instantiate<Ticker>();
    // Comes after the 100 tickers are created and before the first Tick, so the timed loop
    // contains nothing but ticking.
    root->ResolveRoots();
    for (auto _ : state) root->Tick();
}
BENCHMARK(BM_Tick100);

}  // namespace

BENCHMARK_MAIN();
