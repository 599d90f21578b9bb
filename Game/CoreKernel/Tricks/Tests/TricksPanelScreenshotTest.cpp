/*
 * Renders the boosters panel through a hidden host and checks it twice: first the state the
 * buttons report, then the colours of single pixels in a captured frame. The fixture builds a
 * level screen with a bottom band, and each test sets up unlocks and held items before the panel
 * is created, because the buttons read both while they initialise. The pixel positions depend on
 * the canvas scale, the band's place and the button sizes together, so a change to one of these
 * moves the sampled points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/CoreKernel/Tricks/Tests/TricksFixture.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksPanel.h"
#include "Game/CoreKernel/Tricks/TricksTemplates.h"

namespace TricksTesting {
namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;
using State = TrickButton::StateEnum;

// The boosters panel in a level screen's bottom band, drawn by SDL's software renderer.
class TricksPanelScreenshotTest : public TricksFixture {
protected:
    // The scaler matches width alone, so a 540 wide frame gives 540 / 1080 = 0.5. The band's
    // centre, 200 reference units above the bottom, then lands 100 pixels up, at y 860 of 960.
    void SetUp() override {
        TricksFixture::SetUp();
        host = Engine::Testing::CreateHiddenHost();
        auto screen = Engine::Scene::GameObject::CreateUI("LevelScreen");
        screen->AddComponent<Engine::UI::Canvas>();
        auto scaler = screen->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetReferenceResolution({1080.f, 1920.f});
        scaler->SetMatchWidthOrHeight(0.f);
        Engine::Testing::FillScreen("Background", screen, "#2B2D6E");
        // The HUD's anchor: a band 300 tall whose centre stands 200 above the bottom.
        node = Core::UI::TemplateShapes::Place("tricks_panel", screen, {0.5f, 0.f}, {0.f, 200.f},
                                               {1080.f, 300.f});
        TricksTemplates::Register();
    }
    // Runs in the reverse order of SetUp: the scene is reset while the host still exists, and the
    // base fixture goes last.
    void TearDown() override {
        Engine::Scene::SceneManager::Instance().Reset();
        host.reset();
        TricksFixture::TearDown();
    }

    // Steps five frames before reading the buttons, so their states are read after the panel has
    // had time to set itself up. Call it after the unlocks and items are in place.
    std::vector<std::shared_ptr<TrickButton>> Show() {
        const auto panel = TricksTemplates::AddPanel(node, *level);
        for (int i = 0; i < 5; ++i) host->Step();
        return panel->TrickButtons()->ActiveInstances<TrickButton>();
    }

    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<Engine::Scene::GameObject> node;
};

// At 540x960 the reference layout is halved: two buttons 100 wide, 18 apart, centred at
// x 211 and 329; their faces are centred 10 above the band's centre, at y 850.
TEST_F(TricksPanelScreenshotTest, ShowsAHeldTrickAvailableAndALockedOneWithItsLevel) {
    ASSERT_FALSE(host->Headless());
    // A trick's feature id is its item's GUID, so this opens the slow-down and leaves the hammer
    // locked.
    Unlocks()->Unlock(*Slowdown.Guid());
    Give(Slowdown, 1);
    const auto buttons = Show();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Model(), slowdown);
    EXPECT_EQ(buttons[1]->Model(), hammer);
    EXPECT_EQ(buttons[0]->State(), State::Available);
    EXPECT_EQ(buttons[1]->State(), State::Locked);

    Frame shot = Engine::Testing::Capture(*host, "tricks-panel-available.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Near(shot.At(20, 850), Rgba8::FromHex("#2B2D6E"))) << "the screen beside the panel";
    EXPECT_TRUE(Near(shot.At(191, 830), Rgba8::FromHex("#FFD23F"))) << "the slow-down's icon";
    EXPECT_TRUE(Near(shot.At(211, 805), Rgba8::FromHex("#5A4FCF"))) << "the slow-down's face";
    EXPECT_TRUE(Near(shot.At(252, 804), Rgba8::FromHex("#FF4D6D"))) << "its count badge";
    EXPECT_TRUE(Near(shot.At(329, 850), Rgba8::FromHex("#E9ECF5"))) << "the hammer's padlock";
}

TEST_F(TricksPanelScreenshotTest, ATrickBelowItsUnlockShowsTheLockWithTheUnlockLevel) {
    ASSERT_FALSE(host->Headless());
    // The item is held but its feature stays closed: the lock must win over a positive amount.
    Give(Slowdown, 1);
    const auto buttons = Show();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->State(), State::Locked);
    const auto level = buttons[0]->GetComponentInChildren<Core::Localization::LocalizationModule>(true);
    ASSERT_NE(level, nullptr);
    // The button passes the unlock level as one text parameter, here "9".
    ASSERT_EQ(level->Parameters().size(), 1u);
    EXPECT_EQ(level->Parameters()[0], Core::Interface::Localization::LocalizationParameter(std::string("9")));

    Frame shot = Engine::Testing::Capture(*host, "tricks-panel-locked.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Near(shot.At(211, 850), Rgba8::FromHex("#E9ECF5"))) << "the slow-down's padlock";
    // Samples the point where the available slow-down has its badge, so a badge left visible would
    // fail here.
    EXPECT_FALSE(Near(shot.At(252, 804), Rgba8::FromHex("#FF4D6D"))) << "no count badge while locked";
}

}  // namespace
}  // namespace TricksTesting
