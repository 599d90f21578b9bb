// The reward grid of a 3-line, 50-level, 3-item pass counted and swept for its statuses, and a
// profile of 1,000 runs cleaned.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Score/ScoreInstaller.h"

namespace {

using namespace Game::Battlepass;

// The three sizes give 3 * 50 * 3 = 450 cells, the number of items that the count and the sweep
// report for each iteration.
constexpr int Lines = 3;
constexpr int Levels = 50;
constexpr int Items = 3;
const BattlepassReference Pass("a0000000000000000000000000000001", "Bench");
// The same id stands in the JSON below as the score reference of the pass, so the pack applied in
// Grid counts towards its levels. The two must change together.
const Core::Interface::Items::ItemReference Score("5c000000000000000000000000000001", "score");

// Reads a minimal pass from JSON and then swaps its one-level grid for a full one built in code.
// The types are registered first because the JSON names its classes through "__type".
std::shared_ptr<BattlepassConfig> Config() {
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    BattlepassInstaller::RegisterTypes();
    auto config = BattlepassConfig::FromJson(R"({"Balance":{
      "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
      "Segmentation":[{"__type":"BattlepassSegment","GUID":"g","Config":{"__type":"BattlepassRewardConfig","Levels":[0]}}]}})");
    config->SetReference(Pass);
    auto grid = std::make_shared<BattlepassRewardConfig>();
    std::vector<std::int32_t> thresholds;
    thresholds.reserve(Levels);
    // The thresholds are 0, 10, 20 and so on up to 490.
    for (int level = 0; level < Levels; ++level) thresholds.push_back(level * 10);
    grid->SetLevels(thresholds);
    for (int line = 0; line < Lines; ++line) {
        auto made = std::make_shared<BattlepassLineRewardConfig>();
        for (int level = 0; level < Levels; ++level) {
            auto cells = std::make_shared<BattlepassLevelConfig>();
            for (int item = 0; item < Items; ++item) {
                auto cell = std::make_shared<BattlepassRewardItemConfig>();
                cell->SetReward(std::make_shared<Core::Rewards::Reward>());
                cells->Rewards().push_back(cell);
            }
            made->Levels().push_back(cells);
        }
        grid->Lines().push_back(made);
    }
    // Index 0 is the only segment in the JSON above; its placeholder config is replaced here,
    // before a model sees the config.
    config->Balance().Segmentation()[0]->SetConfig(grid);
    return config;
}

// A running pass with part of its rewards reached and part of those claimed, so that the
// benchmarks meet cells in different states.
struct Grid {
    Grid() {
        items->SetDispatcher(dispatcher);
        model = std::make_shared<BattlepassModel>(
            Config(), std::make_shared<BattlepassRecord>(Pass, 1, BattlepassRetention::KeepD30), nullptr);
        // The services are handed over before Initialize and Activate, and the score is applied
        // only once the model is active.
        BattlepassModel::Services services;
        services.Items = items;
        services.Dispatcher = dispatcher;
        model->Set(services);
        model->Initialize();
        model->Activate();
        // 255 points reach the thresholds from 0 to 250, which are the first 26 of the 50 levels.
        items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(Score, 255), "bench"));
        // The pairs (i % 25, i % 3) repeat only after 75 steps, so the 40 keys all differ; i = 26
        // gives "0_1_2". The middle number stays below 25, within the levels the score has
        // reached.
        for (int i = 0; i < 40; ++i)
            model->Record()->AddClaimed("0_" + std::to_string(i % 25) + "_" + std::to_string(i % 3));
    }
    // The body runs while the members are still alive, so work left on the loop gets two frames to
    // finish before the model and the items go.
    ~Grid() { loop.StepFrames(2); }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<BattlepassModel> model;
};

void BM_CountUnclaimed(benchmark::State& state) {
    Grid grid;
    for (auto _ : state) benchmark::DoNotOptimize(grid.model->CalculateUnclaimedRewardsCount());
    state.SetItemsProcessed(state.iterations() * Lines * Levels * Items);
}
BENCHMARK(BM_CountUnclaimed);

void BM_StatusSweep(benchmark::State& state) {
    Grid grid;
    for (auto _ : state) {
        int available = 0;
        // Asks each cell for its status on its own, unlike the count above, which leaves the whole
        // pass over the grid to the model.
        for (const auto& cell : grid.model->Rewards())
            available += cell->GetStatus() == BattlepassRewardItemStatus::Available ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    state.SetItemsProcessed(state.iterations() * Lines * Levels * Items);
}
BENCHMARK(BM_StatusSweep);

void BM_Clean1000(benchmark::State& state) {
    constexpr std::int64_t Now = 1'700'000'000;
    for (auto _ : state) {
        // Clean changes the profile, so each iteration needs a fresh one, and building its 1,000
        // runs is kept out of the time.
        state.PauseTiming();
        BattlepassProfile profile;
        for (int i = 0; i < 1000; ++i) {
            const BattlepassReference reference("p" + std::to_string(i % 10),
                                                "Pass" + std::to_string(i % 10));
            auto run =
                profile.Create(reference, BattlepassRetention::KeepD30 | BattlepassRetention::KeepLast);
            // Ages run from 0 to 59 days, at 86400 seconds a day. Since 60 is a multiple of 10,
            // each reference gets only six of them: "p3" has runs of 3, 13, 23, 33, 43 and 53
            // days, repeated over its 100 runs.
            run->SetActivateTimestamp(Now - (i % 60) * 86400);
        }
        state.ResumeTiming();
        profile.Clean(Now);
        benchmark::DoNotOptimize(profile.Battlepass().size());
    }
}
BENCHMARK(BM_Clean1000);

}  // namespace

BENCHMARK_MAIN();
