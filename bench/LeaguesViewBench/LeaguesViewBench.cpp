// The items of a league board generated with its podium and its promotion and demotion markers,
// as the league tab does each time it opens, on a board of 50 and one of 1,000.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Leagues/ILeaguesLadder.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardView.h"

namespace {

using namespace Game::Leaderboards;

// A board of `entries` with the player at 2, who last saw place 5: the podium swaps them in.
struct Owner final : ILeaderboardOwner, Game::Tournaments::Leagues::ILeaguesLadder {
    // Fills the board in ranking order, from 99999 downwards. The player sits at place 2, so
    // entries must be at least 2 for them to be on the board; their score of 100000 - 2 = 99998
    // matches GetPlayerActualScore.
    explicit Owner(int entries) {
        leaderboard->SetPlayer("me");
        // Gives Data a map first, since the next line dereferences it and creates the board by
        // subscript.
        leaderboard->Data = std::map<std::string, Board>{};
        auto& board = (*leaderboard->Data)[Leaderboard::BOARD];
        for (int place = 1; place <= entries; ++place) {
            const std::string id = place == 2 ? "me" : "user-" + std::to_string(place);
            board.Scores().Add(id, 100000 - place);
            leaderboard->Users[id] = {"Player " + std::to_string(place), "", ""};
        }
    }
    std::string Campaign() const override { return "t"; }
    std::string PlayerID() const override { return "me"; }
    std::int64_t ActivateTimestamp() const override { return 1; }
    std::vector<std::string> Boards() const override { return {Leaderboard::BOARD}; }
    std::int64_t Duration() const override { return 604800; }
    std::int64_t Countdown() const override { return 3600; }
    LeaderboardSettings Settings() const override { return {true, true, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string&) const override { return nullptr; }
    std::shared_ptr<const Leaderboard> GetLeaderboard() const override { return leaderboard; }
    // Differs from the actual place 2, and this gap is what makes the view handle a player who has
    // moved since they last looked.
    std::int32_t GetPlayerVisualPlace(const std::string&) const override { return 5; }
    std::int32_t GetPlayerVisualScore(const std::string&) const override { return 100; }
    std::int32_t GetPlayerActualPlace(const std::string&) const override { return 2; }
    std::int32_t GetPlayerActualScore(const std::string&) const override { return 99998; }
    // Promotion and demotion stay the same whatever the size of the board, so the number of
    // entries is the only thing that changes between the two runs.
    std::int32_t Promotion() const override { return 3; }
    std::int32_t Demotion() const override { return 12; }

    std::shared_ptr<Leaderboard> leaderboard = std::make_shared<Leaderboard>();
};

void BM_GenerateLeagueItems(benchmark::State& state) {
    // Clears the shared scene before and after the run, because the benchmark is called several
    // times in one process.
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Runtime::TestLoop loop;
    const int entries = static_cast<int>(state.range(0));
    auto owner = std::make_shared<Owner>(entries);
    // The view is put on a bare object without templates or a container, as only the generation of
    // items is measured here.
    auto view = Engine::Scene::GameObject::Create("Board")
                    ->AddComponent<Game::Tournaments::Leagues::LeaguesLeaderboardView>();
    // The podium is set before Initialize, so the view already has it when it takes its owner.
    view->SetPodium(3, {});
    // Steps the loop until Initialize completes. On failure the error is set before the timed
    // loop, which then does not run.
    if (!loop.StepUntil([task = view->Initialize(owner, Leaderboard::BOARD)] { return task.IsCompleted(); }))
        state.SkipWithError("the view never took its owner");
    for (auto _ : state) benchmark::DoNotOptimize(view->GenerateItems());
    // Counting entries as items makes the rates of the 50 and the 1,000 board directly comparable.
    state.SetItemsProcessed(state.iterations() * entries);
    Engine::Scene::SceneManager::Instance().Reset();
}
BENCHMARK(BM_GenerateLeagueItems)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
