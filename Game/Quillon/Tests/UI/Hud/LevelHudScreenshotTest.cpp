/*
 * Renders the level HUD through a hidden host and compares single pixels of the captured frame
 * with expected colours. The level is prepared, given its HUD and started before the host steps,
 * so the shot shows a fresh level with no progress on its goals.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Tests/LevelHudFixture.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;
using LevelHudTesting::Goal;
using LevelHudTesting::LevelHudFixture;

TEST(LevelHudScreenshotTest, TheTimerAndTheGoalsPanelStandUnderTheTopBar) {
    LevelHudFixture level({Goal<Game::Quillon::FillGoal>(50), Goal<Game::Quillon::EnemiesKilledGoal>(3)}, 30);
    auto host = Engine::Testing::CreateHiddenHost();
    // The pixel checks need a frame that was really drawn, so a headless host fails the test here.
    ASSERT_FALSE(host->Headless());
    auto canvasObject = level.canvas->GetGameObject();
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // With 0 the scale follows the width alone: 540 / 1080 = 0.5.
    scaler->SetMatchWidthOrHeight(0.f);
    // A flat colour behind the HUD, probed below where no HUD element stands.
    Engine::Testing::FillScreen("Level", canvasObject, "#2B2D6E");
    level.Prepare();
    level.AddHud();
    level.Start();
    for (int i = 0; i < 10; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "level-hud.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the timer, centred, spans x 200..340, y 100..160; the goals
    // row y 194..254 holds the fill goal (x 94..314) and the kill goal (x 326..446).
    EXPECT_TRUE(Near(shot.At(270, 700), Rgba8::FromHex("#2B2D6E"))) << "the level shows through";
    // Four pixels below the pill's top edge at y 100, above the clock's digits.
    EXPECT_TRUE(Near(shot.At(256, 104), Rgba8::FromHex("#1E1F4A"))) << "the timer's pill";
    EXPECT_TRUE(Near(shot.At(238, 130), Rgba8::FromHex("#FFFFFF"), 20)) << "the clock";
    EXPECT_TRUE(Near(shot.At(204, 200), Rgba8::FromHex("#FFFFFF"), 20)) << "the fill goal's pill";
    EXPECT_TRUE(Near(shot.At(130, 224), Rgba8::FromHex("#6EE7C8"), 20)) << "the fill goal's icon";
    // Left of the target marker at x 224, where any fill would show first.
    EXPECT_TRUE(Near(shot.At(170, 238), Rgba8::FromHex("#1E1F4A"))) << "its empty bar";
    EXPECT_TRUE(Near(shot.At(224, 238), Rgba8::FromHex("#FFD23F"), 20)) << "the target marker at half";
    EXPECT_TRUE(Near(shot.At(386, 200), Rgba8::FromHex("#FFFFFF"), 20)) << "the kill goal's pill";
    EXPECT_TRUE(Near(shot.At(360, 224), Rgba8::FromHex("#FF5C5C"), 20)) << "the kill goal's icon";
}

}  // namespace
