#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Sprints;

const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "coins");

// The lines of the sprint's flow, for a failure's message.
std::string Trail(const Engine::Log::LogCapture& log) {
    std::string trail;
    for (const auto& line : log.Texts())
        if (line.find("sprints") != std::string::npos || line.find("Sprints") != std::string::npos)
            trail += "\n" + line;
    return trail;
}

// Under the staging addresses the development server's sprint campaign races in the game:
// the home queues its introduction, its start opens the race against the server's players
// and a bot, level wins carry the player to the target, and the next home visit hands out
// the first place's chest behind the reward screen.
TEST(SprintsRunTest, UnderStagingTheDevelopmentSprintRacesFromItsIntroductionToItsReward) {
    ServerRun run("sprints-staging");
    const int port = run.server->Port();
    ComposedGame play("sprints-staging", nullptr, [&] { return ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }))
        << Trail(play.log);
    auto model = manager->Sprints();
    EXPECT_EQ(model->LiveopsCampaign(), std::optional<std::string>("sprints_1"));
    EXPECT_EQ(model->Status(), TournamentStatus::Unknown);
    EXPECT_EQ(model->Balance().MaxScore(), 400);
    auto states = play.Get<Core::Interface::GameState::IGameStateHolder>();
    ASSERT_TRUE(play.StepUntilSettled());
    if (states->CurrState().Name() != "MetaState")
        play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The day's first home visit opens the daily reward window and the season pass's screen
    // too: the player closes them.
    auto closeDaily = [] {
        if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
        if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
    };
    // The player reads the introduction and presses start.
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
    })) << "no welcome window"
        << Trail(play.log);
    welcome->OnStartClick();
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        auto shown = model->LeaderboardScreen();
        return model->Status() == TournamentStatus::Active && shown && shown->ShowCompletion().IsCompleted();
    })) << "the introduction did not open the race"
        << Trail(play.log);
    EXPECT_TRUE(model->Race()->IsIntroduced());
    EXPECT_NE(OpenWindow<TournamentLeaderboardScreen>(), nullptr) << "the race window";
    ASSERT_TRUE(model->Leaderboard());
    EXPECT_TRUE(model->Leaderboard()->GetBoard("board")->Scores().ContainsKey("bot-maple"));
    model->Hide();
    ASSERT_TRUE(loop.StepUntil([] { return OpenWindow<TournamentLeaderboardScreen>() == nullptr; }));

    auto items = play.Get<Core::Items::ItemManager>();
    const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int win = 0; win < 4; ++win) {
        progression->LevelStart();
        progression->LevelWin(true);
    }
    EXPECT_EQ(model->PlayerActualScore(), 400);
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (screen->Shown()) screen->Take();
        return model->Status() == TournamentStatus::Fulfill &&
               OpenWindow<TournamentLeaderboardScreen>() == nullptr;
    })) << "the race was not handed out"
        << Trail(play.log);
    EXPECT_TRUE(loop.StepUntil([&] {
        return items->Get<Core::Items::ConsumablePack>(Coins)->Amount() == coins + 300;
    })) << "the first place's chest";
    EXPECT_EQ(play.log.Count("[ActionQueue] SprintsResultAction Execute"), 1);
    ASSERT_TRUE(loop.StepUntil([&] { return manager->Sprints() == nullptr; }));
    auto profile = play.Get<Core::Interface::Profile::IProfileManager>()->Get<SprintsProfile>();
    EXPECT_GT(profile->NextTournamentCooldown(), 0) << "the cooldown runs";
}

}  // namespace

namespace {

// The shipped production rows name no live-ops server: no sprint campaign loads.
TEST(SprintsRunTest, UnderProductionTheGameShowsNoSprint) {
    ServerRun run("sprints-production");
    const int port = run.server->Port();
    ComposedGame play("sprints-production", nullptr, [&] { return ShippedServersOn(port, false); });
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    play.loop.StepUntil([] { return false; }, 120);
    auto manager = play.Get<SprintsManager>();
    EXPECT_EQ(manager->Sprints(), nullptr);
    EXPECT_EQ(manager->GetWidget(), nullptr);
    EXPECT_EQ(play.log.Count("[ActionQueue] SprintsStartAction"), 0);
}

}  // namespace
