/*
 * Times the loading of a level, from its text to a grid with mechanics on its cells. LevelText
 * builds a document in memory and writes it out through LevelFile once, so the reader is measured
 * on text from the matching writer. Each timed pass then reads, validates and builds from that
 * same text, in that order. The benchmark is only registered here; BENCHMARK_MAIN stands in
 * LevelTickBench.cpp.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerData.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"
#include "Game/Quillon/Model/QuillonGrid.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;

namespace {

constexpr int Width = 20;
constexpr int Height = 30;

// Makes mechanic data of type T with only the position set; every other field keeps its default.
template <class T>
std::shared_ptr<T> At(Vec2Int position) {
    auto data = std::make_shared<T>();
    data->Position = position;
    return data;
}

// A 20x30 board with 40 mechanics of the common kinds, as the editor writes it.
std::string LevelText() {
    LevelDocument config;
    // The document needs its data before anything is added through config.Data(). Passing the
    // current VERSION marks the text as up to date.
    LevelDocument::SetData(config, std::make_shared<LevelData>(), LevelData::VERSION);
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) config.Data()->Cells.push_back({{x, y}});
    // The counts add up to 1 + 10 + 10 + 6 + 6 + 4 + 3 = 40. The steps keep each position on the
    // 20x30 board: the last tank, for example, is at y = 9 * 3 = 27. A new position must also name
    // an existing cell, because the build looks it up with RequireCell.
    config.Data()->AddMechanic(At<PlayerMechanicData>({0, 0}));
    for (int i = 0; i < 10; ++i) config.Data()->AddMechanic(At<TankBotData>({19, i * 3}));
    for (int i = 0; i < 10; ++i) config.Data()->AddMechanic(At<CoinMechanicData>({i * 2, 15}));
    for (int i = 0; i < 6; ++i) config.Data()->AddMechanic(At<SprinklerSpawnerData>({10, i * 5}));
    for (int i = 0; i < 6; ++i) config.Data()->AddMechanic(At<SpeedUpMechanicData>({5, i * 5 + 1}));
    for (int i = 0; i < 4; ++i) config.Data()->AddMechanic(At<TeleportMechanicData>({i, 29}));
    for (int i = 0; i < 3; ++i) config.Data()->AddMechanic(At<DecorationMechanicData>({15, i * 9 + 2}));
    return LevelFile::Write(config);
}

// Read the document (migration check included), validate it, build the grid and every
// mechanic's model on its cell.
void BM_ParseAndBuildLevel(benchmark::State& state) {
    const std::string text = LevelText();
    for (auto _ : state) {
        LevelDocument config = LevelFile::Read(text);
        config.Data()->Validate("bench");
        // The grid takes both its size and its origin from these bounds instead of assuming that
        // the board starts at 0;0.
        const BoardBounds bounds = config.Data()->GridBounds();
        auto grid = std::make_shared<QuillonGrid>(bounds.Size.x, bounds.Size.y, config.Data()->Cells,
                                                  Vec2Int{bounds.Position.x, bounds.Position.y});
        // Mechanic data may yield no model, in which case nothing is placed. Otherwise the model
        // is moved onto the cell at the data's position, so the grid must be built first.
        for (const auto& mechanic : config.Data()->Mechanics) {
            if (auto model = mechanic->ToCellMechanic())
                grid->RequireCell(mechanic->Position)->AddMechanic(std::move(model));
        }
        benchmark::DoNotOptimize(grid);
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_ParseAndBuildLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
