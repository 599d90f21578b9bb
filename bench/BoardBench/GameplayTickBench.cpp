/*
 * Times one gameplay tick on a populated board, driving the real mechanic controllers without a
 * level or an input device around them. Level builds the grid, places the pieces, initializes the
 * controllers and collects the movers into lists. Each iteration calls TickOnce, which moves the
 * player, tanks and mosquitoes through Step and then ticks the controllers. The board is built
 * once and carries its state from one iteration to the next, so the result is an average over a
 * changing board.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/QuillonGrid.h"
#include "bench/Shared/WanderStrategy.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

namespace {

constexpr int Width = 20;
constexpr int Height = 30;
constexpr float Tick = 1.f / 60.f;

// Input that stays at zero: SetInput drops its arguments and the signal is not raised here, so the
// player's direction is set by TickOnce. The signal is a member because OnInputChanged returns a
// reference to it.
class NoInput final : public IJoystickInput {
public:
    Engine::Scene::Vec2 Input() const override { return {}; }
    void SetInput(Engine::Scene::Vec2, bool) override {}
    Engine::Runtime::Signal<Engine::Scene::Vec2>& OnInputChanged() override { return _signal; }

private:
    Engine::Runtime::Signal<Engine::Scene::Vec2> _signal;
};

// The step rule of the moving-mechanics manager for one mover.
template <class M, class C>
void Step(MechanicBoard& board, M& mover, const std::shared_ptr<M>& owner, C& controller) {
    // Nothing more happens until the mover's current step is finished, so in many ticks a mover
    // costs only this call.
    if (!mover.AdvanceMove(Tick)) return;
    // A mover that stands still has its next cell equal to its own, and then there is nothing to
    // move on the board.
    if (mover.Position() != mover.NextPosition()) {
        // The board is told first, while Position still gives the cell being left; after
        // SetPosition the old cell would be lost.
        board.MoveMechanic(owner, mover.Position(), mover.NextPosition());
        mover.SetPosition(mover.NextPosition());
        // Progress beyond 1 is kept for the next step: a step that ends at 1.04 leaves 0.04, which
        // becomes the starting progress below. Without it, a mover would lose a little distance at
        // each cell.
        mover.SetMoveExcess(mover.MoveProgress() - 1.f);
    }
    board.ChangeHighlight(mover, mover.Position());
    // Called before the direction is read, so a turn made in this callback already decides the
    // next cell in the same tick.
    controller.OnMoveFinished(mover);
    const Vec2Int next = mover.Position() + DirectionUtils::GetDirectionVector(mover.Direction());
    const auto& grid = *board.Grid();
    // CanMoveToCell is asked before the bounds are checked, so it can be handed a cell off the
    // board, such as y = 30 above the top row. IsEmpty comes last and sees only valid cells.
    if (mover.Direction() != Direction::None && controller.CanMoveToCell(mover, next) &&
        grid.IsValidPos(next) && grid.IsEmpty(next)) {
        mover.SetNextPosition(next);
    } else {
        // A blocked mover stops where it stands, and its leftover progress is cleared so that it
        // doesn't start its next move ahead.
        mover.SetDirection(Direction::None);
        mover.SetNextPosition(mover.Position());
        mover.SetMoveExcess(0.f);
    }
    mover.SetMoveProgress(mover.MoveExcess());
    controller.OnNewMove(mover);
}

// The order in the constructor matters: grid, board, controllers, pieces, Initialize, and last the
// lists, which are read back from the grid and so need the pieces in place.
struct Level {
    Level() {
        std::vector<CellData> cells;
        for (int x = 0; x < Width; ++x)
            for (int y = 0; y < Height; ++y) cells.push_back(CellData{{x, y}});
        grid = std::make_shared<QuillonGrid>(Width, Height, cells, Vec2Int{});
        board = std::make_shared<MechanicBoard>(grid);
        const std::vector<BotConfig> configs{{"TankBot", 30.f}, {"SprinklerBot", 0.f}, {"MosquitoBot", 25.f}};
        tanks = std::make_unique<TankBotController>(board, configs);
        sprinklers = std::make_unique<SprinklerBotController>(board, configs);
        mosquitoes = std::make_unique<BotMechanicController<MosquitoBot>>(board, configs);
        hatches = std::make_unique<HatchSpawnerController>(board);
        mosquitoSpawners = std::make_unique<MosquitoSpawnerController>(board);
        warnings = std::make_unique<PreSpawnerMechanicController>(board);
        player = std::make_unique<PlayerMechanicController>(board, std::make_shared<NoInput>());

        grid->Item({0, 0})->AddMechanic(std::make_shared<PlayerMechanic>(Direction::Up));
        // One strategy object is shared by the four tanks and the four mosquitoes, so any state it
        // keeps is common to all eight.
        auto wander = std::make_shared<Bench::WanderStrategy>();
        for (int i = 0; i < 4; ++i) {
            auto tank = std::make_shared<TankBot>();
            tank->SetMovementStrategy(wander);
            tanks->SetupMechanic(*tank);
            // The columns are 4, 7, 10 and 13, the same for the three kinds of bot, which stand on
            // rows 5, 15 and 25.
            grid->Item({4 + 3 * i, 5})->AddMechanic(tank);
            grid->Item({4 + 3 * i, 15})->AddMechanic(std::make_shared<SprinklerBot>());
            auto mosquito = std::make_shared<MosquitoBot>();
            mosquito->SetMovementStrategy(wander);
            mosquitoes->SetupMechanic(*mosquito);
            grid->Item({4 + 3 * i, 25})->AddMechanic(mosquito);
        }
        // Three hatches in column 18, on rows 5, 13 and 21, away from the bots' starting cells.
        for (int i = 0; i < 3; ++i) grid->Item({18, 5 + 8 * i})->AddMechanic(HatchSpawnerData().ToModel());
        auto spawner = std::make_shared<MosquitoSpawner>();
        spawner->Setup(1.f, 3.f, true, 0);
        grid->Item({1, 28})->AddMechanic(spawner);

        player->Initialize();
        tanks->Initialize();
        sprinklers->Initialize();
        mosquitoes->Initialize();
        piece = player->Player();
        // The lists are taken once, so a tick doesn't have to search the grid for its movers. A
        // piece that reaches the grid later is not in them and is not stepped.
        for (const auto& spot : grid->GetMechanicSpots<TankBot>()) tankList.push_back(spot.Mechanic);
        for (const auto& spot : grid->GetMechanicSpots<SprinklerBot>())
            sprinklerList.push_back(spot.Mechanic);
        for (const auto& spot : grid->GetMechanicSpots<MosquitoBot>()) mosquitoList.push_back(spot.Mechanic);
    }

    // One gameplay tick: movers, per-mechanic controller ticks, then the controllers' own.
    void TickOnce() {
        // Keeps the player running: whenever it has stopped it is sent up from row 0 and down from
        // any other row, so it goes back and forth along its column.
        if (piece->Direction() == Direction::None)
            piece->SetDirection(piece->Position().y == 0 ? Direction::Up : Direction::Down);
        Step(*board, *piece, piece, *player);
        // The list entry is passed twice, as the mover to change and as the shared owner that the
        // board needs for moving it.
        for (const auto& tank : tankList) Step(*board, *tank, tank, *tanks);
        for (const auto& mosquito : mosquitoList) Step(*board, *mosquito, mosquito, *mosquitoes);
        player->Tick(*piece, Tick);
        for (const auto& tank : tankList) tanks->Tick(*tank, Tick);
        for (const auto& sprinkler : sprinklerList) sprinklers->Tick(*sprinkler, Tick);
        warnings->TickBoard(Tick);
        hatches->TickBoard(Tick);
        mosquitoSpawners->TickBoard(Tick);
    }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::unique_ptr<TankBotController> tanks;
    std::unique_ptr<SprinklerBotController> sprinklers;
    std::unique_ptr<BotMechanicController<MosquitoBot>> mosquitoes;
    std::unique_ptr<HatchSpawnerController> hatches;
    std::unique_ptr<MosquitoSpawnerController> mosquitoSpawners;
    std::unique_ptr<PreSpawnerMechanicController> warnings;
    std::unique_ptr<PlayerMechanicController> player;
    std::shared_ptr<PlayerMechanic> piece;
    std::vector<std::shared_ptr<TankBot>> tankList;
    std::vector<std::shared_ptr<SprinklerBot>> sprinklerList;
    std::vector<std::shared_ptr<MosquitoBot>> mosquitoList;
};

// A 20 by 30 board with 12 bots, 4 spawners and the player piece running: one level tick.
void GameplayTick(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.TickOnce();
}
BENCHMARK(GameplayTick);

}  // namespace
