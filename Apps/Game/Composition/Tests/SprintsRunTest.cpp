/*
 * Composes the whole game against a development server started for each test and plays the sprint
 * feature the way a player would: introduction, race, level wins, reward, cooldown and next race.
 * Each test builds the server first and the game second, then steps frames until a condition
 * holds, because windows, scenes and server answers arrive over several frames. The sprint manager
 * hands out a model, and the tests compare that model's status, score and place with what the
 * windows and the home widget show. One test checks that the shipped production addresses produce
 * no sprint, and the last one samples pixels of the drawn home HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Base/Timer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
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
#include "Game/Tournaments/Sprints/UI/SprintsWidget.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Sprints;

// The long race test reads this item's amount before and after the reward, so the reference has to
// name the item that the first place's chest pays.
const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "coins");

// Finds the first object of a type that is both alive and active in the scene, or null when there
// is none. Unlike a plain search by type, it passes over objects whose parents are switched off.
template <class T>
std::shared_ptr<T> Shown() {
    // The alive check comes first and short-circuits, so the game object of a destroyed component
    // is not asked for.
    for (auto& found : Engine::Scene::SceneManager::Instance().FindObjectsOfType<T>())
        if (Engine::Scene::IsAlive(found) && found->GetGameObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

// The lines of the sprint's flow, for a failure's message.
std::string Trail(const Engine::Log::LogCapture& log) {
    // Both spellings are searched because the match is case-sensitive. Each kept line starts with
    // a newline, so the result can be appended straight to an assertion's message, and it stays
    // empty when nothing matches.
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
    // The server is declared before the game. Locals are destroyed in reverse order, so the game
    // goes first and the server is still there while it shuts down.
    ServerRun run("sprints-staging");
    const int port = run.server->Port();
    ComposedGame play("sprints-staging", nullptr, [&] { return ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    // Started alone is not enough: the sprint can still be null at that point, and the model is
    // read right after this wait.
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }))
        << Trail(play.log);
    auto model = manager->Sprints();
    EXPECT_EQ(model->LiveopsCampaign(), std::optional<std::string>("sprints_1"));
    EXPECT_EQ(model->Status(), TournamentStatus::Unknown);
    // The target sets the number of wins the test needs. At 100 points a win, the level played
    // below and the three wins booked later give 100 + 3 * 100 = 400.
    EXPECT_EQ(model->Balance().MaxScore(), 400);
    auto states = play.Get<Core::Interface::GameState::IGameStateHolder>();
    ASSERT_TRUE(play.StepUntilSettled());
    // The state is read only after the game has settled. Home is entered only from another state,
    // as the start may already have ended there.
    if (states->CurrState().Name() != "MetaState")
        play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The day's first home visit opens the daily reward window and the season pass's screen
    // too: the player closes them.
    // A level's win pays behind its reward screen, taken as it shows.
    auto closeDaily = [] {
        // The waits below call this helper from inside their conditions, so it runs on every step.
        // It must not wait itself, and it does nothing while none of these windows is open.
        if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
        if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
        // The search can also return reward screens that are not showing, so Shown is checked
        // before the reward is taken.
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (screen->Shown()) screen->Take();
    };
    // The player reads the introduction and presses start.
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    // The condition assigns the window it finds, so the pointer that ended the wait is the one
    // used afterwards.
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
    })) << "no welcome window"
        << Trail(play.log);
    welcome->OnStartClick();
    // Status and window are waited for together: an active race whose window has not finished
    // showing would let the checks below run too early. The window can still be null, hence the
    // test before its completion is read.
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        auto shown = model->LeaderboardScreen();
        return model->Status() == TournamentStatus::Active && shown && shown->ShowCompletion().IsCompleted();
    })) << "the introduction did not open the race"
        << Trail(play.log);
    EXPECT_TRUE(model->Race()->IsIntroduced());
    auto race = OpenWindow<SprintsMainScreen>();
    ASSERT_NE(race, nullptr) << "the race window";
    // The score text is read only after the race window has played, so the checks do not catch it
    // halfway.
    ASSERT_TRUE(loop.StepUntil([&] { return race->RacePlayed(); }));
    ASSERT_TRUE(model->Leaderboard());
    // The scores are keyed by participant, so finding the bot's key shows that it joined the same
    // board as the player.
    EXPECT_TRUE(model->Leaderboard()->GetBoard("board")->Scores().ContainsKey("bot-maple"));
    EXPECT_EQ(race->Parts().playerProgressView->Key(), model->PlayerID());
    EXPECT_EQ(race->Parts().playerProgressView->ScoreText()->GetText(), "0");

    // Its play button starts a real level; the win counts in the race.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    // The number is kept from before the level. The win is recognised below by the progression
    // moving past it.
    const int level = progression->GlobalLevelID();
    race->OnPlayClick();
    std::shared_ptr<::Game::Quillon::QuillonGameplayManager> played;
    ASSERT_TRUE(loop.StepUntil([&] {
        // The level is looked up again on every step, because it is null until the level's scene
        // has come up. All three conditions must hold before a win can be forced.
        played = Apps::Game::Composition::Testing::Level(*play.game);
        return !play.game->InTransition() && played && played->IsStarted();
    })) << "no level started"
        << Trail(play.log);
    // The win ends the level at once. The pointer is dropped straight after it, so the test does
    // not keep the level's manager alive through the state change that follows.
    played->ForceWin();
    played.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return progression->GlobalLevelID() > level; }));
    // One win is worth 100 points. The model already holds them here, before any race window has
    // shown them.
    EXPECT_EQ(model->PlayerActualScore(), 100);
    ASSERT_TRUE(play.StepUntilSettled());
    // Home is entered only after the game has settled, so the request does not fall into a running
    // transition. The wait after it needs both the end of the transition and the state's name.
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return !play.game->InTransition() && states->CurrState().Name() == "MetaState";
    }));
    // The next opening shows the win.
    ASSERT_TRUE(model->Show());
    // The variable still holds the window from the first opening, so it is looked up afresh on
    // every step. The score text then has to have moved from "0" to "100".
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        race = OpenWindow<SprintsMainScreen>();
        return race && race->RacePlayed();
    })) << Trail(play.log);
    EXPECT_EQ(race->Parts().playerProgressView->ScoreText()->GetText(), "100");
    race->OnCloseClick();
    // The click only asks for the close. The wait makes sure that the window is gone before the
    // later steps look for it again.
    ASSERT_TRUE(loop.StepUntil([] { return OpenWindow<SprintsMainScreen>() == nullptr; }));

    // The visit's other windows (the day's gift among them) have had their turn.
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    // The queue must be neither held nor draining before the coins are counted. A gift paid later
    // by one of the visit's other windows would otherwise end up in the difference that is checked
    // after the race.
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return !queue->IsHeld() && !queue->IsDraining();
    }));
    auto items = play.Get<Core::Items::ItemManager>();
    // The amount is copied as a number here, so the later comparison measures only what arrives
    // from now on.
    const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
    // The loop runs for win 1, 2 and 3, and each pass books a start and a win directly with the
    // progression, without loading a level. The score goes from 100 to 200, 300 and 400, which is
    // the target.
    for (int win = 1; win < 4; ++win) {
        progression->LevelStart();
        progression->LevelWin(true);
    }
    EXPECT_EQ(model->PlayerActualScore(), 400);
    // The race counts as handed out only when the status has moved on and its window is closed.
    // The helper takes the reward screen on the way, since nobody else presses it.
    ASSERT_TRUE(loop.StepUntil([&] {
        closeDaily();
        return model->Status() == TournamentStatus::Fulfill && OpenWindow<SprintsMainScreen>() == nullptr;
    })) << "the race was not handed out"
        << Trail(play.log);
    // The amount must match exactly: with 700 coins before, only 1000 passes, so a chest paid
    // twice fails as well as one not paid. This is an expectation and not an assertion, so the
    // checks after it still run.
    EXPECT_TRUE(loop.StepUntil(
        [&] { return items->Get<Core::Items::ConsumablePack>(Coins)->Amount() == coins + 300; },
        std::chrono::seconds(10)))
        << "the first place's chest: " << coins << " then "
        << items->Get<Core::Items::ConsumablePack>(Coins)->Amount() << " place "
        << model->GetPlayerActualPlace();
    // A count of one shows that the result was handed out once, even though several windows and
    // frames lay in between.
    EXPECT_EQ(play.log.Count("[ActionQueue] SprintsResultAction Execute"), 1);
    // The manager lets go of the finished sprint, and the null it returns is the starting point
    // for the cooldown checks below.
    ASSERT_TRUE(loop.StepUntil([&] { return manager->Sprints() == nullptr; }));
    auto profile = play.Get<Core::Interface::Profile::IProfileManager>()->Get<SprintsProfile>();
    EXPECT_GT(profile->NextTournamentCooldown(), 0) << "the cooldown runs";

    // While the cooldown runs, a change of state produces no race; once it has passed, the
    // next change does.
    const auto first = model->ID();
    model.reset();
    // Toggles between home and a level: from the home state it starts play, from any other state
    // it enters home. Two calls in a row therefore go out and back. It returns false as soon as
    // one step fails, which the calling assertion reports.
    const auto changeState = [&] {
        auto gateway = play.Get<::Game::Interface::GameFlow::IGameStateGateway>();
        if (!play.StepUntilSettled()) return false;
        if (play.game->StateName() == "MetaState") {
            if (!play.Get<::Game::Interface::GameFlow::ICoreRunner>()->Play()) return false;
            return loop.StepUntil(
                [&] { return !play.game->InTransition() && play.game->StateName() != "MetaState"; });
        }
        gateway->EnterMeta();
        return play.StepUntilHome();
    };
    ASSERT_TRUE(changeState());
    // A missing race can only be shown by giving it time to appear, so some frames pass before the
    // null is checked.
    loop.StepFrames(30);
    EXPECT_EQ(manager->Sprints(), nullptr) << "a race during the cooldown";
    // The clock is shifted forward so that the cooldown runs out without waiting for it. The shift
    // alone produces nothing here; the state change after it is what brings the next race.
    Core::Common::TimeMachine::SetTimelapse(3601);
    ASSERT_TRUE(changeState());
    ASSERT_TRUE(loop.StepUntil([&] { return manager->Sprints() != nullptr; })) << Trail(play.log);
    auto next = manager->Sprints();
    // A different ID, the unstarted status and a score of 0 together show a new sprint and not the
    // finished one with its 400 points.
    EXPECT_NE(next->ID(), first);
    EXPECT_EQ(next->Status(), TournamentStatus::Unknown);
    EXPECT_EQ(next->PlayerActualScore(), 0);
    next.reset();
    // The shift is set on the class and not on the composed game, so it would outlive this test.
    // It goes back to 0 for the tests that run after it.
    Core::Common::TimeMachine::SetTimelapse(0);
}

}  // namespace

namespace {

// The shipped production rows name no live-ops server: no sprint campaign loads.
TEST(SprintsRunTest, UnderProductionTheGameShowsNoSprint) {
    // A server runs here too, so the missing sprint comes from the shipped addresses and not from
    // a server that could not be reached.
    ServerRun run("sprints-production");
    const int port = run.server->Port();
    ComposedGame play("sprints-production", nullptr, [&] { return ShippedServersOn(port, false); });
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    // The condition never becomes true, so the wait runs to its limit of 120. Its result is
    // ignored, as only the passing of time is wanted before the checks.
    play.loop.StepUntil([] { return false; }, 120);
    auto manager = play.Get<SprintsManager>();
    EXPECT_EQ(manager->Sprints(), nullptr);
    EXPECT_EQ(manager->GetWidget(), nullptr);
    EXPECT_EQ(play.log.Count("[ActionQueue] SprintsStartAction"), 0);
}

}  // namespace

namespace {

// Under staging the home HUD carries the sprint's widget: before the race its tap opens the
// introduction, whose start opens the race; afterwards the widget counts the race down with
// the player's place on its badge, and its tap opens the race again.
TEST(SprintsRunTest, UnderStagingTheHomeWidgetOpensTheIntroductionThenTheRace) {
    ServerRun run("sprints-widget");
    const int port = run.server->Port();
    ComposedGame play("sprints-widget", nullptr, [&] { return ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }))
        << Trail(play.log);
    auto model = manager->Sprints();
    // The player closes the introduction the visit opens by itself: the race waits.
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    // Closing the introduction is not the same as starting: the status has to stay where it was,
    // or the widget's first tap would have no introduction to open.
    EXPECT_EQ(model->Status(), TournamentStatus::Unknown);
    std::shared_ptr<SprintsWidget> widget;
    ASSERT_TRUE(loop.StepUntil([&] { return (widget = Shown<SprintsWidget>()) != nullptr; }))
        << "no sprint widget on the home HUD" << Trail(play.log);
    // The same widget object is kept until the end of the test, so its change of state below is
    // seen on one instance and not on a newly made one.
    EXPECT_EQ(widget->State(), SprintsWidget::ACTIVE_STATE);

    widget->OnClick();
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    ASSERT_TRUE(loop.StepUntil([&] { return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr; }))
        << "the tap opened no introduction" << Trail(play.log);
    welcome->OnStartClick();
    welcome.reset();
    std::shared_ptr<SprintsMainScreen> race;
    ASSERT_TRUE(loop.StepUntil([&] {
        race = OpenWindow<SprintsMainScreen>();
        return race && race->RacePlayed();
    })) << "the introduction opened no race"
        << Trail(play.log);
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_EQ(widget->State(), SprintsWidget::STARTED_STATE) << "the widget heard the start";
    race->OnCloseClick();
    race.reset();
    ASSERT_TRUE(loop.StepUntil([] { return OpenWindow<SprintsMainScreen>() == nullptr; }));
    // The widget reads the place every five seconds.
    EXPECT_TRUE(loop.StepUntil([&] {
        // Both sides are read again on every step, since the place can change between the widget's
        // readings. The lower bound means that a place of 0 is expected as "1" on the badge.
        return widget->ShownPlace() == std::to_string(std::max(1, model->GetPlayerActualPlace()));
    })) << widget->ShownPlace()
        << " for " << model->GetPlayerActualPlace();
    auto timer = widget->GetGameObject()->GetComponentInChildren<Core::UI::Timer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_GT(timer->Seconds(), 0);

    // The same tap now has a different result: with the race active the race window must open,
    // where the first tap led to the introduction.
    widget->OnClick();
    ASSERT_TRUE(loop.StepUntil([&] {
        race = OpenWindow<SprintsMainScreen>();
        return race && race->RacePlayed();
    })) << "the started race's widget opened no race"
        << Trail(play.log);
    race->OnCloseClick();
    race.reset();
    widget.reset();
    model.reset();
}

// The home HUD drawn on SDL's dummy drivers with the running sprint's widget: its violet face
// and its place badge, where the HUD's widget root puts it.
TEST(SprintsWidgetScreenshotTest, TheHomeHUDDrawsTheSprintWidgetWithItsPlace) {
    ServerRun run("sprints-widget-screenshot");
    const int port = run.server->Port();
    // The hidden window makes the host draw real frames, which the capture below needs. The
    // assertion that the host is not headless guards that.
    ComposedGame play("sprints-widget-screenshot", ComposedGame::InHiddenWindow{},
                      [&] { return ShippedServersOn(port, true); });
    auto& host = play.host;
    ASSERT_FALSE(host->Headless());
    // Frames are advanced through the host here and not through the loop's own wait, so every wait
    // in this test is given this step.
    const auto step = [&] { host->Step(); };
    auto manager = play.Get<SprintsManager>();
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] { return play.game->Started() && manager->Sprints() && !play.game->InTransition(); }, step));
    auto model = manager->Sprints();
    if (play.game->StateName() != "MetaState")
        play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The day's windows are closed as they show; the introduction's start begins the race,
    // whose window the player closes.
    const auto closeDays = [] {
        if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
        if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
        if (auto streak = OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>()) streak->OnCloseClick();
    };
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            closeDays();
            return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
        },
        step))
        << Trail(play.log);
    welcome->OnStartClick();
    welcome.reset();
    std::shared_ptr<SprintsMainScreen> race;
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            closeDays();
            race = OpenWindow<SprintsMainScreen>();
            return race && race->RacePlayed();
        },
        step))
        << Trail(play.log);
    race->OnCloseClick();
    race.reset();
    std::shared_ptr<SprintsWidget> widget;
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    // The picture is taken only when nothing covers the HUD: the widget shows the started state,
    // the race window and the day's windows are gone, and the queue has no action left that could
    // open another.
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] {
            closeDays();
            widget = Shown<SprintsWidget>();
            return widget && widget->State() == SprintsWidget::STARTED_STATE && !Shown<SprintsMainScreen>() &&
                   !queue->IsHeld() && !queue->IsDraining() &&
                   !OpenWindow<::Game::DailyReward::DailyRewardWindow>() &&
                   !OpenWindow<::Game::Battlepass::BattlepassMainScreen>() &&
                   !OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>();
        },
        step))
        << Trail(play.log);
    // The windows' exits and the widget's entrance settle.
    for (int i = 0; i < 60; ++i) host->Step();
    // Nothing closed windows during the frames just stepped, so the daily window is checked once
    // more. If it had opened meanwhile, it would lie over the widget in the picture.
    ASSERT_EQ(Shown<::Game::DailyReward::DailyRewardWindow>(), nullptr);
    ASSERT_FALSE(widget->ShownPlace().empty());

    auto shot = Engine::Testing::Capture(*host, "home-sprints-widget.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // Corner 0 is used as the bottom left and corner 2 as the top right, which is enough to
    // describe the upright rectangle.
    const auto face = widget->GetGameObject()->FindChild("Face")->GetRectTransform()->WorldCorners();
    const auto badge = widget->GetGameObject()->FindChild("Badge")->GetRectTransform()->WorldCorners();
    // World heights grow upwards and picture rows grow downwards, so the height is subtracted from
    // 960. A corner at y = 900 lands in row 60.
    const auto screen = [](const Engine::Scene::Vec3& corner) {
        return std::pair<int, int>{static_cast<int>(corner.x), 960 - static_cast<int>(corner.y)};
    };
    const auto [faceLeft, faceBottom] = screen(face[0]);
    const auto [faceRight, faceTop] = screen(face[2]);
    // The whole face has to lie inside the 540 by 960 picture. This also keeps the pixel sampled
    // next within its bounds.
    ASSERT_TRUE(faceLeft >= 0 && faceRight <= 540 && faceTop >= 0 && faceBottom <= 960)
        << faceLeft << ".." << faceRight << " x " << faceTop << ".." << faceBottom;
    // The sample sits 8 pixels inside the left edge at half the height. The colour may differ by
    // the tolerance of 30, so blending does not fail the check.
    EXPECT_TRUE(Engine::Testing::Near(shot.At(faceLeft + 8, (faceTop + faceBottom) / 2),
                                      Engine::Render::Rgba8::FromHex("#B57BFF"), 30))
        << "the widget's face";
    const auto [badgeLeft, badgeBottom] = screen(badge[0]);
    const auto [badgeRight, badgeTop] = screen(badge[2]);
    // One back colour each for places 1, 2 and 3, and the last one for every place from 4 on.
    // Place 1 reads index 0, and place 7 is capped to 4 and reads index 3.
    const char* const backs[] = {"#FFC83D", "#C9CEE0", "#D08A4E", "#3D8BFF"};
    const int place = std::max(1, model->GetPlayerActualPlace());
    // The badge is sampled 6 pixels below its top edge, halfway across. The place is held between
    // 1 and 4 before it becomes an index, so the array is not read outside its four entries.
    EXPECT_TRUE(Engine::Testing::Near(shot.At((badgeLeft + badgeRight) / 2, badgeTop + 6),
                                      Engine::Render::Rgba8::FromHex(backs[std::min(place, 4) - 1]), 40))
        << "the badge of place " << place;
    widget.reset();
    model.reset();
}

}  // namespace
