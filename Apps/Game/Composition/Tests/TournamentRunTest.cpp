/*
 * Each test drives a whole composed game by stepping its loop, and waits for asynchronous work by
 * stepping until a condition holds. Three tests first start a development server and give the game
 * its port; the offer test runs without one. The first two put the same JSON tournament into the
 * catalog before the game starts, while the staging test relies on the campaign the server
 * supplies. From there control runs from registration to a loaded leaderboard, then to a level win
 * reported through the progression manager, whose score is checked on the model and in the log,
 * the server or the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/Json.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/LoadableContent/LoadableOffer.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

// Beside the shipped catalog's tournaments, a test tournament with the default trigger
// settings, real players and bots runs in the composed game against the development server.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using namespace ::Game::Tournaments;

// Equals the _reference in the JSON below, so the two change together. It is also the key the
// manager finds the tournament by and the start of its campaign name.
constexpr const char* Guid = "70a40000000040000000000000000001";

// The expected figures of the first test come from here: a win adds _amount, 25, the board holds
// Size, 10, and the run lasts Duration, 3600 seconds. The bot settings offer ten bots, more than
// the board has room for beside the other players.
constexpr const char* TournamentJson = R"({"_reference":"70a40000000040000000000000000001","_retention":4,
 "_timing":{"__type":"DurationTournamentTiming","Duration":3600},
 "_settings":{"__type":"TriggerTournamentSettings"},
 "_balance":{"LeaderboardSettings":{"Real":true,"Bots":true,"Refresh":60},
  "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"win","_scoreReference":"70a45c00000040000000000000000002","_amount":25}],
  "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"seg-all","Boards":[
   {"__type":"LeaderboardConfig","ID":"board","Size":10,
    "BotsSettings":{"Bots":[{"Type":"Calm","Amount":10,"Target":{"From":100,"To":400},"Step":10}]}}]}]},
 "_visual":{"Leaderboard":"Tournaments/LeaderboardWindow"}})";

}  // namespace

// The tournament registers when the game leaves its boot state, is produced, initiated and
// activated at once, fills its board with the server's players and bots, turns level wins
// into score that reaches the server, and completes when its hour is over.
TEST(TournamentRunTest, ACatalogTournamentRegistersFillsItsBoardAndScoresLevelWins) {
    // The server has to run before the game is built, because its port goes into the addresses the
    // game receives. Being declared first, it is also destroyed last and outlives the game that
    // talks to it.
    ServerRun run("tournament-run");
    const int port = run.server->Port();
    ComposedGame play("tournament-run", nullptr, [&] { return ShippedServersOn(port, true); });
    auto catalog = play.Get<TournamentCatalog>();
    auto config =
        std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(TournamentJson));
    config->SetReference(TournamentReference(Guid, "TestWeekly"));
    catalog->Tournaments().push_back(config);
    auto manager = play.Get<TournamentManager>();
    // Shows that the config entered the catalog before the manager was ready, so the tournament
    // takes the ordinary way in at start-up rather than a late addition.
    EXPECT_FALSE(manager->IsReady());

    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    // The lookup gives null until the tournament is registered, so the model may only be fetched
    // after this wait.
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) != nullptr; }));
    auto model = manager->TryGet(Guid);
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    // The run's number follows the GUID: the first run is the GUID with "_1" at its end. The log
    // lines below are matched by this full name.
    const std::string campaign = std::string(Guid) + "_1";
    EXPECT_TRUE(play.log.Contains("[Tournament] " + campaign + " - Activate"));
    auto runs = play.Get<Core::Interface::Profile::IProfileManager>()->Get<TournamentProfile>();
    EXPECT_EQ(runs->Get(model->Record()->Reference()), model->Record());

    // The leaderboard is null until it has loaded, and everything about boards, scores and bots
    // below depends on it.
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    const auto* board = model->Leaderboard()->GetBoard("board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Scores().size(), 10u);
    EXPECT_TRUE(board->Scores().ContainsKey("bot-maple")) << "the server's players";
    // Six of the ten places go to bots although the settings offer ten, so the count follows the
    // places left free: 10 - 6 = 4 scores belong to others.
    EXPECT_EQ(model->Record()->LeaderboardRecord()->Bots().size(), 6u) << "bots fill the rest";

    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelStart();
    progression->LevelWin(true);
    // The score on the model rises at once, from 0 to 25, with no step of the loop between the win
    // and this check. Sending it takes steps, hence the wait for the log line that follows.
    EXPECT_EQ(model->PlayerActualScore(), 25);
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.log.Count("[Leaderboard] Update leaderboard " + campaign + ": SUCCESS") > 0; }));
    // The server kept the score: a fresh select sees it.
    auto selected = play.Get<::Game::Leaderboards::LeaderboardServer>()->Select(
        model, model->Record()->LeaderboardRecord()->ID());
    // The result may be read only after the request has completed, and completion needs the loop
    // to go on stepping.
    ASSERT_TRUE(play.loop.StepUntil([&] { return selected.IsCompleted(); }));
    ASSERT_TRUE(selected.Result());
    // Read from the server's answer and not from the model, so 25 here proves that the score made
    // the whole trip.
    EXPECT_EQ(selected.Result()->GetBoard("board")->GetScore(model->PlayerID()), 25);

    // The developer panel lists the tournament once its leaderboard is there.
    bool listed = false;
    for (const auto& provider : play.game->Project()->ResolveAll<Core::Admin::ICheatProvider>())
        for (const auto& list : provider->Cheats())
            listed = listed || (list.Header() == "Tournament" && provider->Priority() == 150);
    // The listing must agree with the build: present where Admin() is true, absent where it is
    // false.
    EXPECT_EQ(listed, Core::Common::Constants::Admin());

    // An hour later on the game clock the run completes within a second.
    Core::Common::TimeMachine::SetTimelapse(3600);
    // The clock has moved by the full 3600 seconds of the run, so its time is up. One and a half
    // seconds of stepping leave room for a check made once a second.
    play.loop.StepSeconds(1.5);
    // The shift is static state that other tests in the process would inherit. No fatal assertion
    // stands between setting and clearing it, so a failed check cannot skip this line. The status
    // read next must stay at Result even with the clock back.
    Core::Common::TimeMachine::SetTimelapse(0);
    EXPECT_EQ(model->Status(), TournamentStatus::Result);
    EXPECT_TRUE(play.log.Contains("[Tournament] " + campaign + " - Complete"));
}

// The running tournament's window shows its board: rows for the server's players, the bots
// and the player, who then reads the figures shown as seen.
TEST(TournamentRunTest, TheRunningTournamentsWindowShowsTheBotsPlayersAndThePlayer) {
    ServerRun run("tournament-window");
    const int port = run.server->Port();
    ComposedGame play("tournament-window", nullptr, [&] { return ShippedServersOn(port, true); });
    auto config =
        std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(TournamentJson));
    config->SetReference(TournamentReference(Guid, "TestWeekly"));
    play.Get<TournamentCatalog>()->Tournaments().push_back(config);
    auto manager = play.Get<TournamentManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) != nullptr; }));
    auto model = manager->TryGet(Guid);
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    // The window opens at home, once the day's windows there are closed.
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelStart();
    progression->LevelWin(true);
    // The win moves the actual score to 25 while the shown one lags behind. Without this gap, the
    // equality checked after the window opens would prove nothing.
    ASSERT_NE(model->PlayerVisualScore(), model->PlayerActualScore());

    auto lifecycle = model->Show();
    ASSERT_TRUE(lifecycle);
    ASSERT_TRUE(play.loop.StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
    // Completion alone would also cover a show that failed or was cancelled, so success is checked
    // separately.
    ASSERT_TRUE(lifecycle->ShowCompletion().IsCompletedSuccessfully());
    auto window = Apps::Game::Composition::Testing::OpenWindow<TournamentLeaderboardScreen>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->View());
    auto list =
        window->View()->GetGameObject()->GetComponentInChildren<::Game::Leaderboards::LeaderboardListView>(
            true);
    ASSERT_TRUE(list);
    bool bot = false, server = false, player = false;
    // Each flag, once set, stays set, so the rows may come in any order and one matching row of a
    // kind is enough. Rows without a user model are skipped.
    for (const auto& row : list->ActiveInstances<::Game::Leaderboards::LeaderboardUserViewBase>()) {
        auto user = row->UserModel();
        if (!user) continue;
        player = player || user->IsPlayer;
        // A bot's row is recognised by a nickname found among the bots of the record. The player's
        // own row is left out, so a shared nickname cannot pass for a bot.
        if (!user->IsPlayer)
            for (const auto& each : model->Record()->LeaderboardRecord()->Bots())
                bot = bot || each->Nickname() == user->Nickname;
        server = server || user->Nickname == "Maple";
    }
    EXPECT_TRUE(bot) << "a bot's row";
    EXPECT_TRUE(server) << "a server player's row";
    EXPECT_TRUE(player) << "the player's row";
    // Opening the window is what brings the shown score and place level with the actual ones;
    // nothing else happened since the gap was checked.
    EXPECT_EQ(model->PlayerVisualScore(), model->PlayerActualScore());
    EXPECT_EQ(model->PlayerVisualPlace(), model->PlayerActualPlace());
    model->Hide();
    // Hiding also takes steps of the loop, so the test waits for its end before the window and the
    // game go out of scope.
    ASSERT_TRUE(play.loop.StepUntil([&] { return lifecycle->HideCompletion().IsCompleted(); }));
}

// Under the staging addresses the development server's calendar tournament registers through
// its campaign, joins the server's leaderboard and sends the score of a level win.
TEST(TournamentRunTest, UnderStagingTheFixtureCampaignsTournamentScoresOnTheServer) {
    ServerRun run("tournament-staging");
    const int port = run.server->Port();
    ComposedGame play("tournament-staging", nullptr, [&] { return ShippedServersOn(port, true); });
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto manager = play.Get<TournamentManager>();
    // Nothing was added to the catalog here. The tournament is found by its campaign name, not by
    // a GUID as in the tests above.
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet("tournament_weekly_1") != nullptr; }));
    auto model = manager->TryGet("tournament_weekly_1");
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_EQ(model->LiveopsCampaign(), std::optional<std::string>("tournament_weekly_1"));
    EXPECT_EQ(model->ID(), "tournament_weekly_1") << "the content's name and the run's number";
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    EXPECT_TRUE(model->Leaderboard()->GetBoard("board")->Scores().ContainsKey("bot-maple"));
    EXPECT_EQ(model->Leaderboard()->GetBoard("board")->Scores().size(), 20u);

    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelStart();
    progression->LevelWin(true);
    // A win is worth 10 in this tournament, against 25 in the JSON above, so the amount comes from
    // the tournament's own content.
    EXPECT_EQ(model->PlayerActualScore(), 10);
    EXPECT_TRUE(play.loop.StepUntil(
        [&] { return play.log.Count("[Leaderboard] Update leaderboard tournament_weekly_1: SUCCESS") > 0; }));
}

// The composed game's offer manager knows the live-ops offer timers: an offer of a campaign
// timed to local midnight counts down to it.
TEST(TournamentRunTest, TheOfferManagerCountsLiveopsOffersWithTheirCampaignTimers) {
    ComposedGame play("liveops-offer-timers");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto offers = play.Get<::Game::Offers::OfferManager>();
    auto config = std::make_shared<::Game::Offers::OfferConfig>();
    config->SetReference(::Game::Offers::OfferReference("0ff00000000040000000000000000001"));
    config->Timing = std::make_shared<::Game::LoadableContent::DailyOfferTiming>();
    auto registered = offers->Register("daily_test", config, nullptr);
    ASSERT_TRUE(play.loop.StepUntil([&] { return registered.IsCompleted(); }));
    ASSERT_TRUE(registered.Result());
    auto offer = offers->TryGet("daily_test");
    ASSERT_TRUE(offer && offer->Timer());
    // The countdown alone could come from another kind of timer with a similar value, so the
    // concrete type is checked too.
    EXPECT_TRUE(dynamic_cast<::Game::LoadableContent::DailyOfferTimer*>(offer->Timer().get()));
    const auto midnight =
        Core::Common::TimeMachine::ClosestMidnightSeconds() - Core::Common::TimeMachine::NowSeconds(true);
    // With two hours left until midnight, both sides are about 7200. The clock is read separately
    // for each side and may tick over in between, which the tolerance of one second absorbs.
    EXPECT_NEAR(static_cast<double>(offer->Timer()->Countdown()), static_cast<double>(midnight), 1.0);
    offers->Unregister("daily_test");
}
