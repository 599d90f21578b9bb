/*
 * Opens the settings window over a solid blue backdrop on a hidden host and checks single pixels
 * of two captured frames. The first pass runs unlocked; the second hides the same window, turns
 * the lock on and initialises it with a fresh model, so both looks come from one window. Each
 * window call returns a task that is stepped to its end before the next call, and a few more
 * frames run before each capture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Quillon/Tests/SettingsWindowFixture.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

class SettingsWindowScreenshotTest : public ::testing::Test,
                                     public SettingsWindowTesting::SettingsWindowFixture {};

TEST_F(SettingsWindowScreenshotTest,
       TheLevelsSettingsWindowDrawsItsSwitchesAndButtonsAndGreysThemUnderTheLock) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The checks below read rendered pixels, so a headless host stops the test here.
    ASSERT_FALSE(host->Headless());
    auto canvas = Engine::Scene::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // A match of 0 scales by width alone: 540 / 1080 = 0.5, so a layout x of 784 lands on pixel
    // 392.
    scaler->SetMatchWidthOrHeight(0.f);
    auto backdrop = Engine::Testing::FillScreen("Level", canvas, "#3D8BFF");
    // Steps the host until the task ends, then tells success from failure or cancellation, so a
    // failed load stops the test at its ASSERT.
    auto finish = [&](const Engine::Tasks::Task<>& task) {
        // Pictures load on worker threads: the bound is the wall clock.
        Engine::Runtime::StepUntil([&] { return task.IsCompleted(); }, [&] { host->Step(); });
        return task.IsCompletedSuccessfully();
    };

    auto window = Open(canvas);
    ASSERT_TRUE(finish(window->Initialize(std::make_shared<Game::Settings::SettingsWindowModel>())));
    ASSERT_TRUE(finish(window->Show()));
    // Five extra frames, so the capture is not taken on the very frame the show task ended.
    for (int i = 0; i < 5; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "settings-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 50..490, y 175..785.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    EXPECT_TRUE(Near(shot.At(70, 200), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(455, 196), Rgba8::FromHex("#FF4D6D"))) << "the close button";
    EXPECT_TRUE(Near(shot.At(60, 480), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(392, 300), Rgba8::FromHex("#3DC25B"))) << "music on";
    // Belongs to the switch sampled at x 392: green there and white 46 pixels further right
    // together mean on.
    EXPECT_TRUE(Near(shot.At(438, 300), Rgba8::FromHex("#FFFFFF"), 20)) << "its knob on the right";
    EXPECT_TRUE(Near(shot.At(392, 370), Rgba8::FromHex("#3DC25B"))) << "sound on";
    EXPECT_TRUE(Near(shot.At(150, 453), Rgba8::FromHex("#3D8BFF")))
        << "no vibration switch on the desktop: the privacy policy follows the sound switch";
    EXPECT_TRUE(Near(shot.At(150, 520), Rgba8::FromHex("#3D8BFF"))) << "the contact link";
    EXPECT_TRUE(Near(shot.At(110, 730), Rgba8::FromHex("#3DC25B"))) << "retry";
    EXPECT_TRUE(Near(shot.At(430, 730), Rgba8::FromHex("#FF4D6D"))) << "exit";

    ASSERT_TRUE(finish(window->Hide()));
    locker->SetLocked(true);
    // The lock is set before this call because initialisation reads it.
    ASSERT_TRUE(finish(window->Initialize(std::make_shared<Game::Settings::SettingsWindowModel>())));
    ASSERT_TRUE(finish(window->Show()));
    for (int i = 0; i < 5; ++i) host->Step();
    Frame locked = Engine::Testing::Capture(*host, "settings-window-locked.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(locked.Valid());
    // The grey face, tinted and half see-through as a button that takes no taps, over its edge.
    const Rgba8 greyed{145, 149, 167, 255};
    EXPECT_TRUE(Near(locked.At(110, 730), greyed)) << "retry greyed out";
    EXPECT_TRUE(Near(locked.At(430, 730), greyed)) << "exit greyed out";
    // Same point and colour as in the unlocked frame: the lock leaves the music switch alone.
    EXPECT_TRUE(Near(locked.At(392, 300), Rgba8::FromHex("#3DC25B"))) << "the switches stay";
    ASSERT_TRUE(finish(window->Hide()));
}

}  // namespace
