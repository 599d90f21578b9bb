// The score intake of one completed 50-pack transaction (one pack of the score item) by ten
// running tournaments.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tournaments/TournamentModel.h"

namespace {

using namespace Game::Tournaments;

constexpr int Tournaments = 10;
constexpr int Packs = 50;

// Builds a config whose leaderboard has bots, one segment and a board of size 20. The JSON names
// its element types through "__type", so the type registrations must come before the first call.
std::shared_ptr<TournamentConfig> Config(int index) {
    auto config = std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(
        R"({"_balance":{"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
          "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"},
                          {"__type":"GameplayScoreConfig","_id":"t","_scoreReference":"5c000000000000000000000000000002"}],
          "Segmentation":[{"__type":"TournamentSegment","GUID":"g","Boards":[{"__type":"LeaderboardConfig","ID":"board","Size":20}]}]}})"));
    // 10 + index keeps the suffix at two digits (10 to 19), so the ten references differ but have
    // the same length.
    config->SetReference(
        TournamentReference("a00000000000000000000000000000" + std::to_string(10 + index), "Bench"));
    return config;
}

void BM_ScoreIntakeOfTenTournaments(benchmark::State& state) {
    // All registrations come before Config, which reads typed JSON.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    TournamentInstaller::RegisterTypes();
    Engine::Runtime::TestLoop loop;
    std::vector<std::shared_ptr<TournamentModel>> models;
    for (int index = 0; index < Tournaments; ++index) {
        auto config = Config(index);
        // The record shares its reference with the config, which ties the two together in the
        // model.
        auto record =
            std::make_shared<TournamentRecord>(config->Reference(), 1, TournamentRetention::KeepD30);
        auto model = std::make_shared<TournamentModel>(config, record, nullptr);
        // The models go through all three steps before timing starts, so the loop meets
        // tournaments that are already running.
        model->Initialize();
        model->Initiate();
        model->Activate();
        models.push_back(model);
    }
    Core::Items::Transaction::Packs packs;
    for (int index = 0; index < Packs; ++index) {
        // Only pack 0 carries the reference of the first score config. The other 49 get the
        // suffixes 11 to 59 and match neither config, so the intake has to pass over them.
        const std::string guid = index == 0 ? "5c000000000000000000000000000001"
                                            : "c00000000000000000000000000000" + std::to_string(10 + index);
        packs.push_back(
            std::make_shared<Core::Items::ConsumablePack>(Core::Interface::Items::ItemReference(guid), 1));
    }
    auto transaction = std::make_shared<Core::Items::Transaction>(
        "p", Core::Interface::Items::TransactionType::Game, packs, "bench");
    // One event is made up front and used again in each iteration, which keeps its construction
    // out of the timing.
    Core::Items::TransactionEvent event(Core::Items::TransactionEvent::COMPLETE, transaction);
    for (auto _ : state) {
        // The handler is called directly, without a dispatcher. One iteration covers all ten
        // models, so the reported time is for 10 × 50 = 500 packs looked at.
        for (const auto& model : models) model->OnTransactionComplete(event);
        // Makes the compiler treat the models' memory as read, so the score writes are not
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Nobody waits for the disposal, so the loop is stepped for two frames while the models are
    // still alive to let pending work go on.
    for (const auto& model : models) model->Dispose().Forget();
    loop.StepFrames(2);
}
BENCHMARK(BM_ScoreIntakeOfTenTournaments);

}  // namespace

BENCHMARK_MAIN();
