// The kit's play-time stopwatch, made in the running game's project container (no installer
// binds it), stands still while a real window shows, while the ad stand-in plays a full-screen
// ad and while the app is away.

#include <gtest/gtest.h>

#include <memory>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Timer/GamePlayStopWatch.h"

namespace {

using Apps::Game::Composition::Testing::OpenWindow;
using Game::CoreKernel::Timer::GamePlayStopWatch;

TEST(GamePlayStopWatchTest, PlayTimeStandsStillForWindowsAdsAndAbsences) {
    Apps::Game::Composition::Testing::ComposedGame play("gameplay-stopwatch");
    auto& loop = play.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started(); }));
    auto watch = play.game->Project()->Instantiate<GamePlayStopWatch>();
    watch->Begin();
    loop.StepFrames(30);
    ASSERT_FALSE(watch->IsPaused());

    // A real window: shown, then closed by its button.
    auto model = std::make_shared<Core::UI::AlertWindowModel>("nointernet.header", "nointernet.text");
    play.Get<Core::UI::WindowManager>()->ShowInstant(model);
    ASSERT_TRUE(loop.StepUntil([&] { return watch->IsPaused(); }, 10));
    const float beforeWindow = watch->Elapsed();
    std::shared_ptr<Core::UI::AlertWindow> alert;
    ASSERT_TRUE(loop.StepUntil([&] { return (alert = OpenWindow<Core::UI::AlertWindow>()) != nullptr; }));
    loop.StepFrames(60);
    EXPECT_FLOAT_EQ(watch->Elapsed(), beforeWindow);
    alert->Confirm();
    alert.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return model->HideCompletion().IsCompleted(); }));
    ASSERT_TRUE(loop.StepUntil([&] { return !watch->IsPaused(); }, 3));
    EXPECT_EQ(watch->OpenRequests(), 0);

    // A full-screen ad of the stand-in, watched to its end.
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    ASSERT_TRUE(play.Get<Core::Interface::Advert::IAdvertManager>()->TryGetPlacement("rewarded_level_reward",
                                                                                     placement));
    ASSERT_TRUE(loop.StepUntil([&] { return placement->IsReady(); }));
    auto watched = placement->Watch();
    ASSERT_TRUE(watch->IsPaused());
    const float beforeAd = watch->Elapsed();
    ASSERT_TRUE(loop.StepUntil([&] { return watched.IsCompleted(); }));
    EXPECT_FLOAT_EQ(watch->Elapsed(), beforeAd);
    ASSERT_TRUE(loop.StepUntil([&] { return !watch->IsPaused(); }, 3));

    // Away from the app and back.
    loop.Loop().Events().Unfocus.Invoke();
    ASSERT_TRUE(watch->IsPaused());
    const float beforeAway = watch->Elapsed();
    loop.StepFrames(60);
    EXPECT_FLOAT_EQ(watch->Elapsed(), beforeAway);
    loop.Loop().Events().Focus.Invoke();
    ASSERT_TRUE(loop.StepUntil([&] { return !watch->IsPaused(); }, 3));

    loop.StepFrames(30);
    watch->Crown();
    const float crowned = watch->Elapsed();
    EXPECT_GT(crowned, 0.f);
    loop.StepFrames(30);
    EXPECT_FLOAT_EQ(watch->Elapsed(), crowned);
}

}  // namespace
