// The items of a 1,000-entry board generated, and a leaderboard view of the shipped templates
// filled with them, as a tournament window does each time it opens.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Player/PlayerManager.h"

namespace {

using namespace Game::Leaderboards;

constexpr int Entries = 1000;

// The reward handed out for places 1 to 10. Its range has to agree with the place test in the
// owner's GetReward; the reward content itself is null.
class TopReward final : public ILeaderboardReward {
public:
    Core::Common::RangeInt Places() const override { return {1, 10}; }
    std::shared_ptr<Core::Rewards::Reward> Reward() const override { return nullptr; }
};

// A board of 1,000 users with the player at 500, who last saw place 800.
struct Owner final : ILeaderboardOwner {
    // The default initialisers of the members declared at the end of the struct run before this
    // body, so leaderboard already points to an object here.
    Owner() {
        leaderboard->SetPlayer("me");
        // Data has to hold a map before the next line dereferences it; the subscript there then
        // creates the board.
        leaderboard->Data = std::map<std::string, Board>{};
        auto& board = (*leaderboard->Data)[Leaderboard::BOARD];
        for (int place = 1; place <= Entries; ++place) {
            const std::string id = place == 500 ? "me" : "user-" + std::to_string(place);
            // Scores fall by one per place, from 99999 at place 1 to 99000 at place 1000, so the
            // entries are added in ranking order. The player at place 500 gets 100000 - 500 =
            // 99500, the figure GetPlayerActualScore returns.
            board.Scores().Add(id, 100000 - place);
            leaderboard->Users[id] = {"Player " + std::to_string(place), "", ""};
        }
    }
    std::string Campaign() const override { return "t"; }
    std::string PlayerID() const override { return "me"; }
    std::int64_t ActivateTimestamp() const override { return 1; }
    std::vector<std::string> Boards() const override { return {Leaderboard::BOARD}; }
    std::int64_t Duration() const override { return 7200; }
    std::int64_t Countdown() const override { return 3600; }
    LeaderboardSettings Settings() const override { return {true, true, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string&) const override { return nullptr; }
    std::shared_ptr<const Leaderboard> GetLeaderboard() const override { return leaderboard; }
    std::shared_ptr<const ILeaderboardReward> GetReward(const std::string&,
                                                        std::int32_t place) const override {
        // One shared reward serves the top ten and every later place gets null, so the generated
        // items include both rows with a reward and rows without.
        return place <= 10 ? reward : nullptr;
    }
    // The seen place and the actual place differ, 800 against 500, so the view is given a climb of
    // 300 places. The actual figures are constants and must be changed along with the constructor
    // if the player is moved.
    std::int32_t GetPlayerVisualPlace(const std::string&) const override { return 800; }
    std::int32_t GetPlayerVisualScore(const std::string&) const override { return 100; }
    std::int32_t GetPlayerActualPlace(const std::string&) const override { return 500; }
    std::int32_t GetPlayerActualScore(const std::string&) const override { return 99500; }

    std::shared_ptr<Leaderboard> leaderboard = std::make_shared<Leaderboard>();
    std::shared_ptr<const ILeaderboardReward> reward = std::make_shared<TopReward>();
};

// The surroundings one benchmark needs: a loop, a player with an in-memory profile, a container
// and the owner. Members are built in declaration order before the constructor body and destroyed
// in reverse, so the loop exists first and goes last.
struct Scene {
    Scene() {
        // The scene manager is a process-wide singleton, so it is reset here and again in the
        // destructor to keep objects of one benchmark out of the next.
        Engine::Scene::SceneManager::Instance().Reset();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        // Binds the existing player rather than a new one. The binding has to be in place before
        // Build, which injects from this container.
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        LeaderboardViewTemplates::Register();
    }
    // The container is torn down before the scene is reset, while the members it was given are
    // still alive.
    ~Scene() {
        container->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
    }
    // Makes a view from the templates and injects the components found under its root before
    // returning it, so a caller can go straight on to Initialize.
    std::shared_ptr<LeaderboardView> Build() {
        auto root = LeaderboardViewTemplates::Build(nullptr, {880.f, 1200.f});
        for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true))
            container->Inject(component);
        return root->GetComponent<LeaderboardView>();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

void BM_GenerateItems(benchmark::State& state) {
    Scene scene;
    auto view = scene.Build();
    // Initialize is asynchronous and finishes only as the loop is stepped. The task is moved into
    // the predicate, which keeps it alive while StepUntil polls it. If it does not complete, the
    // error set here keeps the timed loop from running at all.
    if (!scene.loop.StepUntil(
            [task = view->Initialize(scene.owner, Leaderboard::BOARD)] { return task.IsCompleted(); }))
        state.SkipWithError("the view never filled");
    for (auto _ : state) benchmark::DoNotOptimize(view->GenerateItems());
    // Counts each row as an item, so the report gives a rate per row and not just a time per
    // board.
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_GenerateItems)->Unit(benchmark::kMicrosecond);

// A fresh view each time, as each opening of the window instantiates one: every row made.
void BM_InitializeFresh(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // Building and injecting the objects is left out of the time; what is measured is
        // Initialize together with the loop steps it needs to complete.
        state.PauseTiming();
        auto view = scene.Build();
        state.ResumeTiming();
        auto task = view->Initialize(scene.owner, Leaderboard::BOARD);
        if (!scene.loop.StepUntil([&] { return task.IsCompleted(); }))
            state.SkipWithError("the view never filled");
        // The old view is destroyed and the loop stepped once with the timer stopped, so views do
        // not pile up in the scene from pass to pass and their removal is not counted.
        state.PauseTiming();
        Engine::Scene::Destroy(view->GetGameObject());
        scene.loop.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_InitializeFresh)->Unit(benchmark::kMillisecond);

// The same view filled again: its rows are reused from the list's pool.
void BM_InitializeAgain(benchmark::State& state) {
    Scene scene;
    // One view lives through all passes. The first pass fills it for the first time and is timed
    // too, so its extra cost thins out as the iterations grow.
    auto view = scene.Build();
    for (auto _ : state) {
        auto task = view->Initialize(scene.owner, Leaderboard::BOARD);
        if (!scene.loop.StepUntil([&] { return task.IsCompleted(); }))
            state.SkipWithError("the view never filled");
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_InitializeAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
