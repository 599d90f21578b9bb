/*
 * Runs the demo in a hidden window, clicks its button through scripted input and checks the pixels
 * of a saved frame. The engine's shared singletons are reset before the host and scene are made,
 * so nothing from an earlier test leaks in. The expected positions follow from the scene's layout
 * at 540 by 960: 60 pixels to a board cell and half a pixel to a canvas unit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Apps/EngineDemo/Scene/DemoScene.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/EventSystem.h"

using Engine::Render::Rgba8;

namespace {

// A hidden window is not the same as headless: the test asserts that the host is not headless
// before it asks for a screenshot.
Engine::Host::HostOptions Hidden() {
    Engine::Host::HostOptions options;
    options.hiddenWindow = true;
    return options;
}

// Compares channel by channel, which leaves room for blending and rounding. Alpha is ignored.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(DemoScreenshotTest, TheDemoFrameShowsTheBoardThePieceTheLabelAndTheButton) {
    // SDL reads these variables when it initialises, so they are set before the host is created;
    // the dummy drivers need no display or sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Input::Input::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto host = Engine::Host::EngineHost::Create(Hidden());
    ASSERT_FALSE(host->Headless());
    auto demo = DemoScene::Build();

    Engine::Input::ScriptedInput script;
    script.Tap(2, 270.f, 130.f);  // the button, 260 reference px (130 window px) above the bottom
    script.Start();
    // The tap is scripted for frame 2, so eight frames leave time for the press and the release to
    // become a click.
    host->Run(8);
    EXPECT_EQ(demo->clicks, 1);

    std::string path = Engine::Testing::ScratchFolder().string() + "/demo.png";
    // The request is only noted here; the file is written during the next step.
    host->RequestScreenshot(path);
    host->Step();
    ASSERT_TRUE(host->ScreenshotWritten());
    auto frame = Engine::Render::Texture::Load(path);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 540);
    ASSERT_EQ(frame->Height(), 960);
    // Pixels are four bytes each, in rows from the top: (300, 570) starts at (570 * 540 + 300) * 4
    // = 1,232,400.
    auto at = [&](int x, int yFromTop) {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = frame->Pixels();
        return Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    };
    // The piece (yellow circle) sits on the board cell (3, 2): 60 px cells from (90, 720).
    EXPECT_TRUE(Near(at(300, 570), Rgba8::FromHex("#FFD23F")));
    // A floor cell and a cleaned cell of the board.
    Rgba8 floor = Rgba8::FromHex("#E9ECF5"), tint = Rgba8::FromHex("#6EE7C8");
    // The tint multiplies the floor colour: for red, 233 * 110 / 255 gives 100.
    Rgba8 cleaned{static_cast<std::uint8_t>(floor.r * tint.r / 255),
                  static_cast<std::uint8_t>(floor.g * tint.g / 255),
                  static_cast<std::uint8_t>(floor.b * tint.b / 255), 255};
    // (420, 690) lies 5.5 cells right of and half a cell above the board's corner, in cell (5, 0).
    // The next point, (120, 570), falls in cell (0, 2) of the cleaned strip.
    EXPECT_TRUE(Near(at(420, 690), floor));
    EXPECT_TRUE(Near(at(120, 570), cleaned));
    // The button face, and white caption pixels somewhere across its text line.
    EXPECT_TRUE(Near(at(160, 815), Rgba8::FromHex("#3DC25B")));
    // Counts near-white pixels along one row through each text, since the exact glyph shapes
    // depend on the font; more than 5 of the 140 columns is enough.
    int whiteOnButton = 0, whiteInTitle = 0;
    for (int x = 200; x < 340; ++x) {
        if (Near(at(x, 830), {255, 255, 255, 255}, 30)) ++whiteOnButton;
        if (Near(at(x, 82), {255, 255, 255, 255}, 30)) ++whiteInTitle;
    }
    EXPECT_GT(whiteOnButton, 5);
    EXPECT_GT(whiteInTitle, 5);
    // Background between the title and the board.
    EXPECT_FALSE(Near(at(270, 250), {255, 255, 255, 255}, 60));
}
