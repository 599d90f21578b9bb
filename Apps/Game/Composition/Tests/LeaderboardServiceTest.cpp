#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using Game::Leaderboards::LeaderboardServer;

namespace {

struct TestOwner final : Game::Leaderboards::ILeaderboardOwner {
    std::string Campaign() const override { return "test-tournament"; }
    std::string PlayerID() const override { return "test-player"; }
    std::int64_t ActivateTimestamp() const override { return 0; }
    std::vector<std::string> Boards() const override { return {}; }
    std::int64_t Duration() const override { return 86400; }
    std::int64_t Countdown() const override { return 86400; }
    std::shared_ptr<const Game::Leaderboards::ILeaderboardConfig> GetConfig(
        const std::string&) const override {
        return nullptr;
    }
};

template <class T>
T Await(ComposedGame& composed, Engine::Tasks::Task<T> task) {
    EXPECT_TRUE(composed.loop.StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : T{};
}

}  // namespace

// The game's leaderboard client joins, reads and scores on the development server's
// leaderboard service, and remembers the leaderboard joined in the profile.
TEST(LeaderboardServiceTest, UnderStagingTheClientPlaysOnTheDevelopmentServer) {
    ServerRun run("leaderboard-staging");
    const int port = run.server->Port();
    ComposedGame composed("leaderboard-staging", nullptr, [&] { return ShippedServersOn(port, true); });
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto server = composed.Get<LeaderboardServer>();
    ASSERT_TRUE(server->IsConfigured());
    auto owner = std::make_shared<TestOwner>();

    auto joined = Await(composed, server->Insert(owner));
    ASSERT_TRUE(joined);
    ASSERT_TRUE(joined->GetBoard("score"));
    EXPECT_TRUE(joined->GetBoard("score")->Scores().ContainsKey("test-player"));
    auto score = std::make_shared<Game::Leaderboards::BoardData>();
    score->SetActualScore(500);
    auto updated = Await(composed, server->Update(owner, joined->ID, {{"score", score}}));
    ASSERT_TRUE(updated);
    updated->SetPlayer("test-player");
    updated->Sort();
    EXPECT_EQ(updated->GetPlayerPlace("score"), 1) << "500 beats the fixture's players";
    auto selected = Await(composed, server->Select(owner, joined->ID));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->GetBoard("score")->GetScore("test-player"), 500);
    ASSERT_EQ(server->Profile()->Leaderboards().size(), 1u);
    EXPECT_EQ(server->Profile()->Leaderboards()[0].LeaderboardID(), joined->ID);
    EXPECT_EQ(composed.log.Count("[Leaderboard] Update leaderboard test-tournament: SUCCESS"), 1);
}

// The shipped production addresses are empty: set-up says so once and nothing is sent.
TEST(LeaderboardServiceTest, UnderProductionNothingIsSent) {
    ServerRun run("leaderboard-production");
    const int port = run.server->Port();
    ComposedGame composed("leaderboard-production", nullptr, [&] { return ShippedServersOn(port, false); });
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    EXPECT_EQ(composed.log.Count("[Leaderboard] No leaderboard server is configured"), 1);
    auto server = composed.Get<LeaderboardServer>();
    EXPECT_EQ(Await(composed, server->Insert(std::make_shared<TestOwner>())), nullptr);
    EXPECT_EQ(composed.log.Count("[DevServer]"), 0);
}
