/*
 * Renders the board in a hidden host, plays the player's rise from place 10 to 5 and compares
 * single pixels of the captured frame with the expected colours. The host's own steps drive the
 * tasks to completion, so layout, animation and drawing run in the same frames.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Leaderboards/View/Tests/LeaderboardViewTesting.h"

namespace Game::Leaderboards {
namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Near;

class LeaderboardViewScreenshotTest : public ::testing::Test, public Testing::LeaderboardViewFixture {};

TEST_F(LeaderboardViewScreenshotTest, TheBoardDrawsItsRivalsAndTheFloatingPlayerRowAtItsNewPlace) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    auto scaler = canvas->GetGameObject()->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // A match of 0 scales by width alone, so a frame 540 wide against the reference 1080 gives the
    // factor of one half that the pixel positions below rest on.
    scaler->SetMatchWidthOrHeight(0.f);
    // First among its siblings, so it is drawn behind the view.
    Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF")->SetSiblingIndex(0);

    owner->Fill(20, 5);
    owner->Figures(10, 5);
    auto initialize = view->Initialize(owner, Leaderboard::BOARD);
    ASSERT_TRUE(Engine::Runtime::StepUntil([&] { return initialize.IsCompleted(); }, [&] { host->Step(); }));
    auto animate = view->Animate();
    ASSERT_TRUE(Engine::Runtime::StepUntil([&] { return animate.IsCompleted(); }, [&] { host->Step(); }));
    ASSERT_TRUE(animate.IsCompletedSuccessfully());
    for (int i = 0; i < 3; ++i) host->Step();

    Engine::Testing::Frame shot = Engine::Testing::Capture(*host, "leaderboard-view.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At half the reference size: the view's 880 x 600 centred, the player's row just below
    // its middle.
    const float row = InViewport(floating);
    // Viewport y grows upwards in reference units, pixel y downwards: a row at -75 gives 480 + 37
    // = 517. A row of 150 units is 75 pixels high, hence the steps of 75 to the neighbours.
    const int playerY = 480 - static_cast<int>(row / 2.f);
    // The view covers x 50 to 490 and y 330 to 630 of the picture, so this point lies outside it.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8::FromHex("#3D8BFF"))) << "around the view";
    EXPECT_TRUE(Near(shot.At(320, playerY), Rgba8::FromHex("#FFD23F"))) << "the floating player row";
    EXPECT_TRUE(Near(shot.At(320, playerY - 75), Rgba8::FromHex("#FFFFFF"))) << "the rival above";
    EXPECT_TRUE(Near(shot.At(320, playerY + 75), Rgba8::FromHex("#FFFFFF"))) << "the rival below";
    EXPECT_TRUE(Near(shot.At(147, playerY), Rgba8::FromHex("#E9ECF5"))) << "the player's avatar, none loaded";
    EXPECT_TRUE(Near(shot.At(68, playerY - 75), Rgba8::FromHex("#5A4FCF"))) << "a rival's place disc";
}

}  // namespace
}  // namespace Game::Leaderboards
