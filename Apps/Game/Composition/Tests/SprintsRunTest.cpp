#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"
#include "Game/Tournaments/Sprints/UI/SprintsRaceViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"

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
    // A level's win pays behind its reward screen, taken as it shows.
    auto closeDaily = [] {
        if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
        if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (screen->Shown()) screen->Take();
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
    auto race = OpenWindow<SprintsMainScreen>();
    ASSERT_NE(race, nullptr) << "the race window";
    ASSERT_TRUE(loop.StepUntil([&] { return race->RacePlayed(); }));
    ASSERT_TRUE(model->Leaderboard());
    EXPECT_TRUE(model->Leaderboard()->GetBoard("board")->Scores().ContainsKey("bot-maple"));
    EXPECT_EQ(race->Parts().playerProgressView->Key(), model->PlayerID());
    EXPECT_EQ(race->Parts().playerProgressView->ScoreText()->GetText(), "0");

    // Its play button starts a real level; the win counts in the race.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    const int level = progression->GlobalLevelID();
    race->OnPlayClick();
    std::shared_ptr<::Game::Quillon::QuillonGameplayManager> played;
    ASSERT_TRUE(loop.StepUntil([&] {
        played = Apps::Game::Composition::Testing::Level(*play.game);
        return !play.game->InTransition() && played && played->IsStarted();
    })) << "no level started"
        << Trail(play.log);
    played->ForceWin();
    played.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return progression->GlobalLevelID() > level; }));
    EXPECT_EQ(model->PlayerActualScore(), 100);
    ASSERT_TRUE(play.StepUntilSettled());
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return !play.game->InTransition() && states->CurrState().Name() == "MetaState";
    }));
    // The next opening shows the win.
    ASSERT_TRUE(model->Show());
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        race = OpenWindow<SprintsMainScreen>();
        return race && race->RacePlayed();
    })) << Trail(play.log);
    EXPECT_EQ(race->Parts().playerProgressView->ScoreText()->GetText(), "100");
    race->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([] { return OpenWindow<SprintsMainScreen>() == nullptr; }));

    // The visit's other windows (the day's gift among them) have had their turn.
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return !queue->IsHeld() && !queue->IsDraining();
    }));
    auto items = play.Get<Core::Items::ItemManager>();
    const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
    for (int win = 1; win < 4; ++win) {
        progression->LevelStart();
        progression->LevelWin(true);
    }
    EXPECT_EQ(model->PlayerActualScore(), 400);
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return model->Status() == TournamentStatus::Fulfill && OpenWindow<SprintsMainScreen>() == nullptr;
    })) << "the race was not handed out"
        << Trail(play.log);
    EXPECT_TRUE(loop.StepUntil(
        [&] { return items->Get<Core::Items::ConsumablePack>(Coins)->Amount() == coins + 300; },
        std::chrono::seconds(10)))
        << "the first place's chest: " << coins << " then "
        << items->Get<Core::Items::ConsumablePack>(Coins)->Amount() << " place "
        << model->GetPlayerActualPlace();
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
