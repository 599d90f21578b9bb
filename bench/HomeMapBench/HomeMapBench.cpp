/*
 * Times the building of the home map inside a container tree of root, project and scene. Root and
 * project are set up once with stub services, while the scene container is created, resolved and
 * torn down in every iteration. The scene manager and template registry are process-wide
 * singletons, so they are emptied before the templates are registered.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/JourneyMeta/JourneyManager.h"
#include "Game/JourneyMeta/JourneyTemplates.h"
#include "Game/JourneyMeta/View/BoardView.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace {

// Entering the home screen as far as the map goes: the home scene's container with the map
// installed, then the board of ten cells with their tracks and the token, as the home state
// awaits it. Tearing it down is not measured. Goal: at most 16 ms.
void BuildHomeMapOfTenCells(benchmark::State& state) {
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    Game::JourneyMeta::JourneyTemplates::Register();
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    auto project = root->CreateChild("Project");
    // The scene is a child of this container, so the map's classes find these services through it.
    // They are bound before ResolveRoots and before the first scene is created.
    project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
    project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
        std::make_shared<Core::Testing::MemoryProfile>());
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>(40));
    project->ResolveRoots();
    auto config = Game::JourneyMeta::JourneyTemplates::DefaultConfig();
    config->CellToInstantiate = 10;

    for (auto _ : state) {
        auto scene = project->CreateChild("Home");
        Game::JourneyMeta::JourneyInstaller installer(config);
        scene->Install(installer);
        scene->ResolveRoots();
        auto built = scene->Resolve<Game::JourneyMeta::JourneyManager>()->Initialize();
        // Nothing here steps a loop, so a build that had to wait would still be pending; the run
        // is then reported as an error instead of timing half a map.
        if (!built.IsCompletedSuccessfully()) state.SkipWithError("the map was not built at once");
        auto board = scene->Resolve<Game::JourneyMeta::View::ViewManager>()->Board();
        benchmark::DoNotOptimize(board);

        state.PauseTiming();
        // The token is fetched with the timer paused, as it is needed only for the cleanup. The
        // game objects are destroyed and the local pointers dropped before the container that made
        // the views is torn down.
        auto token = scene->Resolve<Game::JourneyMeta::View::ViewManager>()->Token();
        if (token) Engine::Scene::DestroyImmediate(token->GetGameObject());
        if (board) Engine::Scene::DestroyImmediate(board->GetGameObject());
        board.reset();
        token.reset();
        scene->Teardown();
        state.ResumeTiming();
    }
    // The child goes before its parent, the reverse of creation.
    project->Teardown();
    root->Teardown();
    Engine::Scene::SceneManager::Instance().Reset();
}
BENCHMARK(BuildHomeMapOfTenCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
