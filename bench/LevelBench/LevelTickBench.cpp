/*
 * Measures the cost of two minutes of play by driving the gameplay manager with a hand-operated
 * clock. Each pass builds a level, a scene and the manager's services with the timer stopped, lets
 * the manager start, and then invokes the clock's signal once per tick. Stubs replace the goals,
 * the win and lose flow and the notices, so nothing waits for a player or a window. The bench
 * keeps its own pointer to the player's controller, since it has to steer the piece during the
 * run.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "bench/Shared/WanderStrategy.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

namespace {

constexpr int Width = 10;
constexpr int Height = 12;
// 120 seconds at 60 ticks each, 7,200 in all. The step of 1/60 passed to the clock has to change
// together with this.
constexpr int Ticks = 120 * 60;

// Goals that are never complete, so this service never reports a finished level during the
// measured ticks.
class Goals final : public Game::Interface::Quillon::IGoalsManager {
public:
    bool AllGoalsCompleted() const override { return false; }
    std::optional<std::string> LoadError() const override { return std::nullopt; }
};

// Each call returns a finished task, so code that awaits one has nothing to wait for.
class WinLose final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    void Initialize() override {}
    Engine::Tasks::Task<> Exit(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Win(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Lose(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Retry(std::string) override { return Engine::Tasks::CompletedTask(); }
};

// The signal fires only when the bench invokes it, which ties game time to the tick count and not
// to real time. SetWaiting does nothing, so a request to wait does not hold the ticks back.
class Clock final : public Game::Interface::Quillon::IQuillonTimeManager {
public:
    Engine::Runtime::Signal<float>& OnGameTick() override { return tick; }
    void SetWaiting(bool) override {}
    Engine::Runtime::Signal<float> tick;
};

// Notices that are over at once, so the start of the level is not held up by goals or a countdown.
class NoPopups final : public ILevelNotices {
public:
    Engine::Tasks::Task<> ShowGoals(float, Game::Interface::Levels::Difficulty) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> ShowCountdown() override { return Engine::Tasks::CompletedTask(); }
    void ShowTextNotice(std::string) override {}
};

// The piece sweeping the rows and four wandering tanks, through the level's own tick.
void LevelTick120Seconds(benchmark::State& state) {
    for (auto _ : state) {
        // Playing changes the level, so each pass makes a new one, and all of that setup stays out
        // of the time.
        state.PauseTiming();
        Engine::Runtime::TestLoop loop;
        auto level = Game::Quillon::Testing::RectangleLevel(0, 0, Width - 1, Height - 1);
        for (int i = 0; i < 4; ++i) {
            auto tank = std::make_shared<TankBotData>();
            // Places the tanks at 2;6, 4;9, 6;6 and 8;9, all inside the 10x12 board and on
            // separate cells. They are added before the scene is made from the level.
            tank->Position = {2 + 2 * i, 6 + (i % 2) * 3};
            level->Mechanics.push_back(tank);
        }
        Game::Quillon::Testing::LevelScene scene(level);
        auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
        auto clock = std::make_shared<Clock>();
        std::shared_ptr<PlayerMechanicController> piece;
        QuillonGameplayManager::Services services;
        services.context = scene.context;
        services.dispatcher = dispatcher;
        services.goals = std::make_shared<Goals>();
        services.winLose = std::make_shared<WinLose>();
        services.clock = clock;
        services.notices = std::make_shared<NoPopups>();
        // The manager supplies the board and this callback fills in the controllers. It captures
        // piece by reference, so that variable must outlive the call, and piece stays null until
        // the callback has run.
        services.controllers = [&](MechanicControllers& controllers,
                                   const std::shared_ptr<MechanicBoard>& board) {
            piece = std::make_shared<PlayerMechanicController>(board, nullptr);
            controllers.Add(
                std::make_shared<MovingControllerBinding<PlayerMechanic, PlayerMechanicController>>(piece));
            const std::vector<BotConfig> configs{{"TankBot", 30.f}};
            controllers.Add(std::make_shared<MovingControllerBinding<TankBot, TankBotController>>(
                std::make_shared<TankBotController>(board, configs), MechanicControllerFlags::ReviveFreeze));
        };
        auto manager = std::make_shared<QuillonGameplayManager>(std::move(services));
        // Initialize is asynchronous and its task is let go, so the two frames stepped next give
        // it the time to finish. The grid and piece are used right after that.
        manager->Initialize(Game::Interface::GameFlow::GameParams("main", 7, "bench")).Forget();
        loop.StepFrames(2);
        // A single strategy object is shared by all four tanks. It is set on each before
        // StartMove, so the first move already follows it.
        auto wander = std::make_shared<Bench::WanderStrategy>();
        for (const auto& spot : scene.context->Grid()->GetMechanicSpots<TankBot>().ToVector()) {
            spot.Mechanic->SetMovementStrategy(wander);
            spot.Mechanic->StartMove(*scene.context->Grid());
        }
        piece->Player()->SetDirection(Direction::Up);
        state.ResumeTiming();

        for (int tick = 0; tick < Ticks; ++tick) {
            // Turn at the walls so the piece keeps crossing the board.
            if (piece->Player()->Direction() == Direction::None) {
                // The parity of the tick picks the turn: a stop seen at tick 40 sends the piece
                // right, one seen at tick 41 sends it down. No random choice is involved in
                // steering the piece.
                piece->Player()->SetDirection(tick % 2 == 0 ? Direction::Right : Direction::Down);
            }
            // Runs the level's tick for whatever is connected to the clock. The direction is set
            // before it, so a turn takes part in the same tick.
            clock->tick.Invoke(1.f / 60.f);
        }
        benchmark::DoNotOptimize(scene.context->CurrentFillPercent());

        state.PauseTiming();
        // Disposal happens with the timer stopped. The timer must run again before the pass ends,
        // because the next one begins by pausing it.
        piece->Dispose();
        manager->Dispose();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelTick120Seconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
