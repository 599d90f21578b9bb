// The back key on the home screen asks before the game quits, and confirming quits through
// the main loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quit/QuitWindow.h"

namespace {

using Apps::Game::Composition::Testing::OpenWindow;

// Presses Escape on the home screen, waits for the quit window to open and stop game time, then
// confirms and checks the logged events and the main loop's quit request. PressBack steps the loop
// after the press and again after the release, so the two fall into separate frames. The test must
// first reach a settled home screen, since a window still open there could take the key instead.
void PressBack(Engine::Runtime::TestLoop& loop) {
    auto& input = Engine::Input::Input::Instance();
    input.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::Escape));
    loop.Step();
    input.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::Escape));
    loop.Step();
}

TEST(QuitWindowTest, EscapeOnTheHomeScreenAsksAndYesQuits) {
    Apps::Game::Composition::Testing::ComposedGame play("quit-window");
    auto& loop = play.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(
        loop.StepUntil([&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    // What the way home queued has run, the day's daily reward window closed.
    ASSERT_TRUE(Apps::Game::Composition::Testing::CloseDailyRewardWindow(loop));
    loop.StepFrames(120);

    PressBack(loop);
    std::shared_ptr<::Game::Quit::QuitWindow> window;
    // The condition also stores the window it finds, so the wait ends with the handle already
    // filled.
    ASSERT_TRUE(loop.StepUntil([&] { return (window = OpenWindow<::Game::Quit::QuitWindow>()) != nullptr; }));
    // Time may stop some frames after the window is found, so this waits for it. The loop can
    // still be stepped while the time scale is 0.
    ASSERT_TRUE(loop.StepUntil([] { return Engine::Runtime::Time::TimeScale() == 0.f; }));
    Core::Analytics::Testing::LoggedEvents logged(play.Get<Core::Analytics::QAN>());
    ASSERT_EQ(logged.EventsNamed("popup_open").size(), 1u);
    // The value is read by position, so the check also holds the event to having this parameter
    // first.
    EXPECT_EQ(logged.EventsNamed("popup_open")[0].parameters.at(0).value, "MetaHUD");

    window->Exit();
    window.reset();
    // No step runs between Exit and these checks, so both the event and the quit request must be
    // made within the call itself.
    EXPECT_EQ(logged.EventsNamed("popup_close_game").size(), 1u);
    EXPECT_TRUE(Engine::Runtime::MainLoop::Instance().QuitRequested());
}

}  // namespace
