#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Model/QuillonGrid.h"
#include "Game/Quillon/Tests/ReferencePathSearch.h"
#include "bench/Shared/CountedAllocations.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;

// Every allocation of the program is counted, so a benchmark can report its own per search.
using Bench::allocations;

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

// The search as it was: the generic queue and fresh working data per call.
enum class Search { Flat, Reference };

// One search per iteration; reports the board's cells, the path's length (0 for none) and
// the allocations per search, the path's own included.
void RunSearch(benchmark::State& state, const QuillonGrid& grid, Vec2Int start, Vec2Int target,
               bool readTeleports, Search search) {
    std::vector<Vec2Int> path;
    std::size_t length = 0;
    TeleportPairs pairs;
    const long long before = allocations.load();
    for (auto _ : state) {
        if (readTeleports) pairs = grid.GetTeleportPairs();
        const TeleportPairs* teleports = readTeleports ? &pairs : nullptr;
        if (search == Search::Flat) {
            PathHelper::CalculatePath(start, target, false, grid, teleports, path);
            length = path.size();
        } else {
            auto found =
                Game::Quillon::Testing::ReferenceCalculatePath(start, target, false, grid, teleports);
            length = found ? found->size() : 0;
            benchmark::DoNotOptimize(found);
        }
        benchmark::DoNotOptimize(path.data());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cells"] = grid.Width() * grid.Height();
    state.counters["path"] = static_cast<double>(length);
    state.counters["allocs"] = static_cast<double>(allocations.load() - before) / iterations;
}

void PathOpenBoardCornerToCorner(benchmark::State& state, Search search) {
    auto grid = MakeBoard();
    RunSearch(state, *grid, {0, 0}, {Width - 1, Height - 1}, false, search);
}
BENCHMARK_CAPTURE(PathOpenBoardCornerToCorner, flat, Search::Flat);
BENCHMARK_CAPTURE(PathOpenBoardCornerToCorner, reference, Search::Reference);

void PathSnakeBoard(benchmark::State& state, Search search) {
    auto grid = MakeSnakeBoard();
    RunSearch(state, *grid, {0, 0}, {0, Height - 1}, false, search);
}
BENCHMARK_CAPTURE(PathSnakeBoard, flat, Search::Flat);
BENCHMARK_CAPTURE(PathSnakeBoard, reference, Search::Reference);

// The bots' call: teleport pairs read from the grid on every search.
void PathSnakeBoardWithTeleports(benchmark::State& state, Search search) {
    auto grid = MakeSnakeBoard();
    grid->Item({1, 1})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    grid->Item({18, 26})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    RunSearch(state, *grid, {0, 0}, {0, Height - 1}, true, search);
}
BENCHMARK_CAPTURE(PathSnakeBoardWithTeleports, flat, Search::Flat);
BENCHMARK_CAPTURE(PathSnakeBoardWithTeleports, reference, Search::Reference);

// A target walled off: the search exhausts every reachable cell.
void PathUnreachable(benchmark::State& state, Search search) {
    auto grid = MakeBoard();
    for (Vec2Int p : {Vec2Int{9, 15}, Vec2Int{11, 15}, Vec2Int{10, 14}, Vec2Int{10, 16}})
        grid->Item(p)->AddMechanic(std::make_shared<Wall>());
    RunSearch(state, *grid, {0, 0}, {10, 15}, false, search);
}
BENCHMARK_CAPTURE(PathUnreachable, flat, Search::Flat);
BENCHMARK_CAPTURE(PathUnreachable, reference, Search::Reference);

}  // namespace

BENCHMARK_MAIN();
