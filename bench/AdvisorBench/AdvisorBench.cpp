/*
 * Measures the time and heap allocations of one position update of a tap pointer while the board
 * camera moves. Setup builds both cameras, the target cell and the view, and steps the loop once;
 * the timed part then calls the update directly, so no other frame work is counted.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Advisor/AdvisorTemplates.h"
#include "Game/Advisor/QuillonTapAdvisor.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "bench/Shared/CountedAllocations.h"

using Bench::allocations;

namespace {

using Engine::Scene::GameObject;
using Game::Advisor::QuillonTapAdvisor;
using Game::Advisor::QuillonTapAdvisorModel;

// A tap pointer on a board cell: every frame the board camera pans, and the pointer's frame
// update converts the cell's position through the board camera's viewport into the interface
// camera's world.
void TapPointerFollowsABoardCell(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Game::Advisor::AdvisorTemplates::Register();
    auto gameplay = GameObject::Create("CameraGameplay")->AddComponent<Engine::Render::Camera>();
    // Both cameras share one aspect, so a board unit covers 960 / 8 = 120 interface units: a cell
    // 1.5 to the right of the camera appears 180 to the right.
    gameplay->SetOrthographicSize(8.f);
    gameplay->SetAspect(9.f / 16.f);
    auto ui = GameObject::Create("CameraUI")->AddComponent<Engine::Render::Camera>();
    ui->SetOrthographicSize(960.f);
    ui->SetAspect(9.f / 16.f);
    auto cell = GameObject::Create("Cell");
    cell->GetTransform()->SetPosition({1.5f, -2.f, 0.f});

    // Instantiating by address depends on the templates registered above.
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(QuillonTapAdvisorModel::Address);
    auto view = object->GetComponent<QuillonTapAdvisor>();
    view->SetCameras(gameplay, ui);
    auto model = std::make_shared<QuillonTapAdvisorModel>(cell->GetTransform(), std::nullopt, false,
                                                          std::string("Gameplay"), 200);
    view->Initialize(model).Forget();
    view->Show().Forget();
    loop.Step(0.016f);

    auto camera = gameplay->GetTransform();
    float x = 0.f;
    // Read after setup, so its allocations stay out of the figure.
    const long before = allocations.load();
    for (auto _ : state) {
        // Pans from 0 to just past 1 in steps of 0.001 and starts over, so each update faces a
        // changed camera.
        x = x > 1.f ? 0.f : x + 0.001f;
        camera->SetPosition({x, 0.f, -10.f});
        view->UpdatePosition();
        benchmark::DoNotOptimize(view->GetTransform()->Position());
    }
    // Taken before the counter is stored, since that insertion may allocate.
    const long allocated = allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
    Engine::Scene::SceneManager::Instance().Reset();
}
BENCHMARK(TapPointerFollowsABoardCell);

}  // namespace

BENCHMARK_MAIN();
