/*
 * Runs the leaderboard model inside a whole composed game, against a development server or with
 * none configured, and checks the board, the log, the profile text and the view. Two owners feed
 * the model: one gives fixed run data, the other wraps it and reads places and scores back from
 * the model for the view. Work is asynchronous, so a test first steps the game's loop until it has
 * started, then steps it again for every task it waits on. A model is initialized before its board
 * is read, and disposed while the game still lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/UI/Base/UICanvas.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Leaderboards/View/LeaderboardItem.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Tournaments/TournamentRecord.h"

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using namespace Game::Leaderboards;

namespace {

// Serves as the board's size, the bot entry's number and the fallback place, so the expected
// counts follow from it: 10 - 4 = 6 bots beside four real rows, 10 - 1 = 9 beside the player
// alone.
constexpr int Size = 10;

// A tournament stand-in: a day-long run with one board of ten, real players and bots.
struct TestOwner final : ILeaderboardOwner {
    // One config object is shared by every GetConfig call. Its bot entry names ten bots, yet the
    // tests expect six or nine on the board, because real rows take up part of the ten.
    std::shared_ptr<LeaderboardConfig> config = std::make_shared<LeaderboardConfig>(
        Leaderboard::BOARD, Size,
        std::make_shared<LeaderboardBotsSettings>(
            true,
            std::vector<LeaderboardBotConfig>{{BotType::Calm, Size, Core::Common::RangeInt(100, 400), 10}}));

    // The staging test expects this text in the record's ID, after "lb-", and in the update's log
    // line, so a change here must be made there too.
    std::string Campaign() const override { return "test-tournament"; }
    // The staging test looks up the player's score on the server by this ID. It must not begin
    // with "bot_", or Bots would count the player as well.
    std::string PlayerID() const override { return "test-player"; }
    std::int64_t ActivateTimestamp() const override { return 1'700'000'000; }
    std::vector<std::string> Boards() const override { return {Leaderboard::BOARD}; }
    std::int64_t Duration() const override { return 86400; }
    // Half of Duration: 43200 of 86400 seconds.
    std::int64_t Countdown() const override { return 43200; }
    LeaderboardSettings Settings() const override { return {true, true, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string& board) const override {
        // A board name other than the one in Boards gets null rather than a default config.
        return board == Leaderboard::BOARD ? config : nullptr;
    }
};

// The same run showing its board: the figures of its leaderboard model, the board's size as
// the place while the model has none.
struct ShowingOwner final : ILeaderboardOwner {
    TestOwner run;
    // Set after construction, since creating the model needs the owner first. The getters below
    // that read it have no null check, so nothing may call them before it is assigned.
    std::shared_ptr<ILeaderboardModel> model;

    std::string Campaign() const override { return run.Campaign(); }
    std::string PlayerID() const override { return run.PlayerID(); }
    std::int64_t ActivateTimestamp() const override { return run.ActivateTimestamp(); }
    std::vector<std::string> Boards() const override { return run.Boards(); }
    std::int64_t Duration() const override { return run.Duration(); }
    std::int64_t Countdown() const override { return run.Countdown(); }
    LeaderboardSettings Settings() const override { return run.Settings(); }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string& board) const override {
        return run.GetConfig(board);
    }
    std::shared_ptr<const Leaderboard> GetLeaderboard() const override { return model->GetLeaderboard(); }
    std::int32_t GetPlayerVisualPlace(const std::string& board) const override {
        const auto place = model->GetVisualPlace(board);
        // Zero or a negative place means the model has none: 0 becomes 10, the last place, while 3
        // stays 3.
        return place > 0 ? place : Size;
    }
    std::int32_t GetPlayerVisualScore(const std::string& board) const override {
        // Passed on as it is; unlike the place, a score has no fallback.
        return model->GetVisualScore(board);
    }
    std::int32_t GetPlayerActualPlace(const std::string& board) const override {
        const auto place = model->GetActualPlace(board);
        return place > 0 ? place : Size;
    }
    std::int32_t GetPlayerActualScore(const std::string& board) const override {
        return model->GetActualScore(board);
    }
};

// Drives the game's loop until the task completes, then hands back its result. If it never
// completes, the failure is recorded and the caller gets an empty value, such as false or a null
// pointer, so T must be default constructible unless it is void.
template <class T>
T Await(ComposedGame& composed, Engine::Tasks::Task<T> task) {
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(composed.loop.StepUntil([&] { return task.IsCompleted(); }));
    if constexpr (!std::is_void_v<T>) return task.IsCompleted() ? task.Result() : T{};
}

// Counts rows by the "bot_" prefix with an underscore, so the server's "bot-maple", with a hyphen,
// counts as a real player. The board is dereferenced unchecked; callers assert that it exists
// first.
int Bots(const Leaderboard& leaderboard) {
    int bots = 0;
    for (const auto& [user, score] : leaderboard.GetBoard(Leaderboard::BOARD)->Scores())
        bots += user.starts_with("bot_");
    return bots;
}

}  // namespace

// The game's leaderboard model joins the development server's leaderboard, fills the board
// with bots beside its real players, and sends the player's score with the next refresh.
TEST(LeaderboardServiceTest, UnderStagingAModelJoinsRefreshesAndUpdatesWithBots) {
    ServerRun run("leaderboard-staging");
    const int port = run.server->Port();
    // The lambda holds port by reference, so port is declared before the game and outlives it. The
    // flag is true for the staging set-up and false for production.
    ComposedGame composed("leaderboard-staging", nullptr, [&] { return ShippedServersOn(port, true); });
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto owner = std::make_shared<TestOwner>();
    auto record = std::make_shared<LeaderboardRecord>();
    auto model = composed.Get<LeaderboardFactory>()->Create(owner, record);

    Await(composed, model->Initialize());
    EXPECT_TRUE(model->IsJoined());
    EXPECT_EQ(record->ID(), "lb-test-tournament");
    auto joined = model->GetLeaderboard();
    // Fatal, because the lines below dereference the board.
    ASSERT_TRUE(joined && joined->GetBoard(Leaderboard::BOARD));
    // The fixture's three players and the player, then six bots.
    EXPECT_EQ(joined->GetBoard(Leaderboard::BOARD)->Scores().size(), static_cast<std::size_t>(Size));
    EXPECT_EQ(Bots(*joined), Size - 4);
    EXPECT_TRUE(joined->GetBoard(Leaderboard::BOARD)->Scores().ContainsKey("bot-maple"));
    EXPECT_EQ(record->Bots().size(), static_cast<std::size_t>(Size - 4));
    // A missing avatar and an empty one fail alike.
    EXPECT_FALSE(record->Bots()[0]->Avatar().value_or("").empty()) << "the shipped avatars";

    model->AddActualScore(Leaderboard::BOARD, 5000);
    EXPECT_TRUE(Await(composed, model->Refresh()));
    EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), 1);
    // Exactly one: joining must not log an update, and the single refresh must log just one.
    EXPECT_EQ(composed.log.Count("[Leaderboard] Update leaderboard test-tournament: SUCCESS"), 1);
    // The server kept the score: a fresh select sees it.
    auto selected = Await(composed, composed.Get<LeaderboardServer>()->Select(owner, record->ID()));
    ASSERT_TRUE(selected);
    // Read from the leaderboard the server returned, not from the model, whose own copy would hold
    // 5000 in any case.
    EXPECT_EQ(selected->GetBoard(Leaderboard::BOARD)->GetScore("test-player"), 5000);
    model->Dispose();
}

// The shipped production addresses are empty: set-up says so once, and a model plays its
// boards with bots alone, sending nothing.
TEST(LeaderboardServiceTest, UnderProductionAModelPlaysBotsOnlyWithoutARequest) {
    // A server runs here too, although the model is expected never to call it.
    ServerRun run("leaderboard-production");
    const int port = run.server->Port();
    ComposedGame composed("leaderboard-production", nullptr, [&] { return ShippedServersOn(port, false); });
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    // Counted before any model is created, so the message comes from the game's start.
    EXPECT_EQ(composed.log.Count("[Leaderboard] No leaderboard server is configured"), 1);
    auto owner = std::make_shared<TestOwner>();
    auto model = composed.Get<LeaderboardFactory>()->Create(owner, std::make_shared<LeaderboardRecord>());
    Await(composed, model->Initialize());
    auto leaderboard = model->GetLeaderboard();
    ASSERT_TRUE(leaderboard && leaderboard->GetBoard(Leaderboard::BOARD));
    EXPECT_EQ(leaderboard->GetBoard(Leaderboard::BOARD)->Scores().size(), static_cast<std::size_t>(Size));
    EXPECT_EQ(Bots(*leaderboard), Size - 1);
    EXPECT_EQ(composed.log.Count("[DevServer]"), 0);
    EXPECT_EQ(composed.log.Count("[Leaderboard] Insert"), 0);
    model->Dispose();
}

// A tournament run, with its leaderboard record, is kept in the game's profile.
TEST(LeaderboardServiceTest, TheProfileKeepsTournamentRunsWithTheirLeaderboards) {
    ComposedGame composed("tournament-profile", nullptr);
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto profile = composed.Get<Core::Interface::Profile::IProfileManager>();
    auto runs = profile->Get<Game::Tournaments::TournamentProfile>();
    auto run =
        runs->Create(Game::Tournaments::TournamentReference("a0000000000000000000000000000001", "Weekly"),
                     Game::Tournaments::TournamentRetention::KeepD30);
    auto leaderboard = std::make_shared<LeaderboardRecord>();
    leaderboard->SetActualScore(Leaderboard::BOARD, 70);
    run->SetLeaderboardRecord(leaderboard);
    const std::string json = profile->DebugJson();
    EXPECT_NE(json.find("TournamentProfile"), std::string::npos);
    // Matches the text exactly, including the one space after the colon, so a change in the JSON's
    // layout fails here. On failure the first 2000 characters are printed.
    EXPECT_NE(json.find("\"ActualScore\": 70"), std::string::npos) << json.substr(0, 2000);
}

// The game's leaderboard view, from its shipped template, lists the server's players and the
// bots of a model's board, and moves the player's floating row from the place last seen to the new one.
TEST(LeaderboardServiceTest, TheShippedViewListsPlayersAndBotsAndMovesThePlayerToTheNewPlace) {
    ServerRun run("leaderboard-view");
    const int port = run.server->Port();
    ComposedGame composed("leaderboard-view", nullptr, [&] { return ShippedServersOn(port, true); });
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto owner = std::make_shared<ShowingOwner>();
    owner->model = composed.Get<LeaderboardFactory>()->Create(owner, std::make_shared<LeaderboardRecord>());
    Await(composed, owner->model->Initialize());
    // Brings the visual place up to date before the score is added, so that the 5000 points open a
    // gap between the place last seen and the actual one.
    owner->model->FlushBoardScore(Leaderboard::BOARD);
    owner->model->AddActualScore(Leaderboard::BOARD, 5000);
    ASSERT_TRUE(Await(composed, owner->model->Refresh()));
    owner->model->FlushLeaderboard();
    ASSERT_EQ(owner->GetPlayerActualPlace(Leaderboard::BOARD), 1);
    const int seen = owner->GetPlayerVisualPlace(Leaderboard::BOARD);
    // Without a gap the animation would have no move to show. The actual place is already 1, so
    // the visual one must still be lower on the board.
    ASSERT_GT(seen, 1);

    auto canvas = FirstOfType<Core::UI::UICanvas>();
    ASSERT_TRUE(canvas);
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        LeaderboardViewTemplates::ViewAddress, canvas->GetGameObject());
    // The components get their dependencies here, before Initialize uses the view.
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
        composed.game->Project()->Inject(component);
    auto view = object->GetComponent<LeaderboardView>();
    Await(composed, view->Initialize(owner, Leaderboard::BOARD));
    auto list = object->GetComponentInChildren<LeaderboardListView>(true);
    int rivals = 0;
    for (auto& row : list->ActiveInstances<LeaderboardUserViewBase>()) {
        auto user = row->UserModel();
        ASSERT_TRUE(user);
        if (!user->IsPlayer) {
            ++rivals;
            EXPECT_FALSE(user->Nickname.empty());
        }
    }
    // Three server players and six bots make nine; the player's own row is skipped above.
    EXPECT_EQ(rivals, Size - 1);

    Await(composed, view->Animate());
    // Found by its path in the template, so renaming either object there breaks this lookup.
    auto row = object->FindChild("Viewport/PlayerRow")->GetComponent<LeaderboardUserView>();
    EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    EXPECT_EQ(row->ShownPlace(), 1);
    EXPECT_EQ(row->ShownScore(), 5000);
    ASSERT_TRUE(view->PlayerMock());
    EXPECT_EQ(view->PlayerMock()->MockModel()->Place, 1);
    // Flushed only after the animation: this moves the visual place to 1, and done earlier it
    // would have closed the gap the view was to show.
    owner->model->FlushBoardScore(Leaderboard::BOARD);
    EXPECT_EQ(owner->GetPlayerVisualPlace(Leaderboard::BOARD), 1);
    // The view goes before the model whose figures it shows.
    Engine::Scene::Destroy(object);
    owner->model->Dispose();
}
