#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Model/QuillonGrid.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;

namespace {

constexpr int Width = 20;
constexpr int Height = 30;

class Wall : public BaseCellMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Decoration;
    }
};

std::shared_ptr<QuillonGrid> MakeBoard() {
    std::vector<CellData> cells;
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) cells.push_back(CellData{{x, y}});
    return std::make_shared<QuillonGrid>(Width, Height, cells, Vec2Int{});
}

// Horizontal walls every fifth row with a gap at alternating ends: the walk snakes across
// the whole board, the worst case a level layout gives the bots.
std::shared_ptr<QuillonGrid> MakeSnakeBoard() {
    auto grid = MakeBoard();
    for (int y = 4; y < Height; y += 5) {
        bool gapRight = (y / 5) % 2 == 0;
        for (int x = 0; x < Width; ++x) {
            if ((gapRight && x == Width - 1) || (!gapRight && x == 0)) continue;
            grid->Item({x, y})->AddMechanic(std::make_shared<Wall>());
        }
    }
    return grid;
}

void PathOpenBoardCornerToCorner(benchmark::State& state) {
    auto grid = MakeBoard();
    for (auto _ : state) {
        auto path = PathHelper::CalculatePath({0, 0}, {Width - 1, Height - 1}, false, *grid, nullptr);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathOpenBoardCornerToCorner);

void PathSnakeBoard(benchmark::State& state) {
    auto grid = MakeSnakeBoard();
    for (auto _ : state) {
        auto path = PathHelper::CalculatePath({0, 0}, {0, Height - 1}, false, *grid, nullptr);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathSnakeBoard);

// The bots' call: teleport pairs read from the grid on every search.
void PathSnakeBoardWithTeleports(benchmark::State& state) {
    auto grid = MakeSnakeBoard();
    grid->Item({1, 1})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    grid->Item({18, 26})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    for (auto _ : state) {
        auto pairs = grid->GetTeleportPairs();
        auto path = PathHelper::CalculatePath({0, 0}, {0, Height - 1}, false, *grid, &pairs);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathSnakeBoardWithTeleports);

// A target walled off: the search exhausts every reachable cell.
void PathUnreachable(benchmark::State& state) {
    auto grid = MakeBoard();
    for (Vec2Int p : {Vec2Int{9, 15}, Vec2Int{11, 15}, Vec2Int{10, 14}, Vec2Int{10, 16}})
        grid->Item(p)->AddMechanic(std::make_shared<Wall>());
    for (auto _ : state) {
        auto path = PathHelper::CalculatePath({0, 0}, {10, 15}, false, *grid, nullptr);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathUnreachable);

}  // namespace

BENCHMARK_MAIN();
