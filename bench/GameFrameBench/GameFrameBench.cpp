// The composed game's frame, headless, over the shipped content: the home state and a level
// state, each stepped for a few hundred frames once it has settled. CPU time per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace {

using Apps::Game::Composition::GameComposition;

constexpr int SettleFrames = 600;
constexpr int MeasuredFrames = 300;

// A new player's game in a data folder of its own, shut down at the end.
struct Game {
    explicit Game(const std::string& name) {
        data = std::filesystem::temp_directory_path() / ("game-frame-bench-" + name);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Device::DataFolder::SetPath(data);
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Host::HostOptions options;
        options.headless = true;
        options.contentFolder = (std::filesystem::path(GAME_SOURCE_DIR) / "Content").string();
        host = Engine::Host::EngineHost::Create(options);
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
    }
    ~Game() {
        loop.Loop().Events().Quit.Invoke();
        game->Shutdown();
        game.reset();
        host.reset();
        Engine::Device::DataFolder::ResetPath();
        std::filesystem::remove_all(data);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The state is entered and out of its transition (bounded by the wall clock: the way
    // there waits on worker threads), then left to settle.
    bool Settle(const std::string& state) {
        const bool reached = loop.StepUntil(
            [&] { return game->Started() && game->StateName() == state && !game->InTransition(); },
            std::chrono::seconds(60));
        loop.StepFrames(SettleFrames);
        return reached && game->StateName() == state;
    }

    std::filesystem::path data;
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
};

void MeasureFrames(benchmark::State& state, Game& game, const std::string& name) {
    for (auto _ : state) game.loop.Step();
    const auto& backend = *game.host->Backend();
    state.counters["draw_calls"] = backend.DrawCalls();
    state.counters["triangles"] = backend.Triangles();
    if (game.game->StateName() != name) state.SkipWithError(("left " + name + " while measured").c_str());
}

void BM_GameFrameLevel(benchmark::State& state) {
    // A new player starts in the first level.
    Game game("level");
    if (!game.Settle("CoreState")) {
        state.SkipWithError("the first level was not reached");
        return;
    }
    MeasureFrames(state, game, "CoreState");
}

void BM_GameFrameHome(benchmark::State& state) {
    Game game("home");
    if (!game.Settle("CoreState")) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Past the levels that lead straight to the next one, home is where the game goes.
    auto& project = *game.game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    if (!game.Settle("MetaState")) {
        state.SkipWithError("home was not reached");
        return;
    }
    MeasureFrames(state, game, "MetaState");
}

}  // namespace

BENCHMARK(BM_GameFrameLevel)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameHome)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
