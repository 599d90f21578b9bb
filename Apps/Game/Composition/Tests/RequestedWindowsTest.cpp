#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Core/CoreStateController.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Player/UI/PlayerWidget.h"
#include "Game/Player/UI/PlayerWindow.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"

// Windows the player or the level asks for open however many the game has shown in the same
// state: only the pop-ups the game queues by itself are limited.
namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Apps::Game::Composition::Testing::OpenWindow;

constexpr const char* Skipped = "is SKIPPED due to execution limit!";

struct Game : Apps::Game::Composition::Testing::ComposedGame {
    using ComposedGame::ComposedGame;

    std::shared_ptr<::Game::Interface::Progression::IProgressionManager> Progression() const {
        return game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    }
    std::shared_ptr<Core::UI::WindowManager> Windows() const {
        return game->Project()->Resolve<Core::UI::WindowManager>();
    }
};

TEST(RequestedWindowsTest, EveryTapOnThePlayerWidgetAtHomeOpensThePlayerWindow) {
    Game play("player-window-taps");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Progression();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    play.game->Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // The day's daily reward window opens by itself on the first visit: the player closes it.
    ASSERT_TRUE(Apps::Game::Composition::Testing::CloseDailyRewardWindow(play.loop));
    // Home has settled: the queue has run what the game queued on the way in.
    auto queue = play.game->Project()->Resolve<Core::ActionQueue::ActionQueue>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return !queue->IsHeld() && !queue->IsDraining(); }));

    auto windows = play.Windows();
    for (int tap = 1; tap <= 5; ++tap) {
        auto widget = FirstOfType<::Game::Player::UI::PlayerWidget>();
        ASSERT_NE(widget, nullptr);
        widget->OnClick();
        widget.reset();
        ASSERT_TRUE(play.loop.StepUntil([&] {
            return OpenWindow<::Game::Player::UI::PlayerWindow>() != nullptr;
        })) << "tap "
            << tap << " opened no player window";
        windows->Hide<::Game::Player::UI::PlayerWindow>();
        ASSERT_TRUE(play.loop.StepUntil([&] { return !windows->IsShowInitiated("PlayerWindow"); }))
            << "tap " << tap;
    }
    EXPECT_EQ(play.log.Count(Skipped), 0);
}

// A level without a foreground tutorial: its goals popup and two pauses, then a loss. The lose
// screen and the give-up alert show, and the retry taken there enters the level again.
TEST(RequestedWindowsTest, AfterTwoPausesALossShowsTheLoseScreenAndTheRetryPlaysOn) {
    Game play("pauses-then-loss");
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->Started() && Level(*play.game) && Level(*play.game)->IsStarted(); }));
    auto progression = play.Progression();
    for (int won = 0; won < 7; ++won) progression->LevelWin(false);
    ASSERT_EQ(progression->GlobalLevelID() + 1, 8);
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*play.game);
    Apps::Game::Composition::Testing::EnterLevel(*play.game, progression->GroupLevelID());
    progression.reset();
    auto inNewLevel = [&] {
        auto current = Level(*play.game);
        return !play.game->InTransition() && current && current != first.lock() && current->IsStarted();
    };
    ASSERT_TRUE(play.loop.StepUntil(inNewLevel));

    auto windows = play.Windows();
    for (int pause = 1; pause <= 2; ++pause) {
        auto hud = LevelHUD(*play.game);
        ASSERT_NE(hud, nullptr);
        hud->ShowSettings();
        hud.reset();
        ASSERT_TRUE(play.loop.StepUntil([&] { return windows->IsShowCompleted("CoreSettingsWindow"); }))
            << "pause " << pause;
        windows->Hide<::Game::Quillon::CoreSettingsWindow>();
        ASSERT_TRUE(play.loop.StepUntil([&] { return !windows->IsShowInitiated("CoreSettingsWindow"); }))
            << "pause " << pause;
    }

    first = Level(*play.game);
    Level(*play.game)->ForceLose();
    bool loseScreen = false;
    bool alert = false;
    // The player closes the lose screen (also its progress page when it has one) and takes the
    // alert's retry.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        if (auto screen = OpenWindow<::Game::Quillon::LoseScreen>()) {
            loseScreen = true;
            screen->OnCloseClick();
        }
        if (auto window = OpenWindow<Core::UI::AlertWindow>()) {
            alert = true;
            window->Confirm();
        }
        return inNewLevel();
    })) << "the game did not go on after the loss";
    EXPECT_TRUE(loseScreen);
    EXPECT_TRUE(alert);
    EXPECT_EQ(Apps::Game::Composition::Testing::PlayedLevelId(*play.game), 7) << "the same level again";
    EXPECT_EQ(play.log.Count(Skipped), 0);
}

}  // namespace
