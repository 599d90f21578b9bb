/*
 * Renders an alert over the top bar HUD on a hidden host and checks single pixels of the captured
 * frame. The HUD is built and shown first, then the alert, and each asynchronous step must finish
 * before the next one starts. The expected dimmed colours are the veil blended by hand over what
 * lies below it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace {

using namespace WindowTesting;
using Engine::Render::Rgba8;

using Engine::Testing::Frame;
using Engine::Testing::Near;

class AlertScreenshotTest : public ::testing::Test, public WindowFixture {
protected:
    AlertScreenshotTest() {
        // Two keys have texts of their own; any other, such as "alert.text", reads "No
        // connection".
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"button.ok", "OK"}, {"alert.title", "Oops!"}},
                WindowTesting::StubTexts::Always("No connection")));
    }
};

TEST_F(AlertScreenshotTest, AnAlertDrawsItsVeilPanelTitleBandAndButtonOverTheTopBarHud) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The checks need real pixels, so a headless host ends the test here.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // The state's backdrop, and over it the kit's HUD.
    auto backdrop = Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF");
    // Registered before CreateHUD asks for the top bar by its address.
    Core::UI::HUDTemplates::Register();
    auto hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        container->Resolve<Core::Interface::GameState::IHUDManager>());
    ASSERT_TRUE(FinishOn(*host, hud->CreateHUD<Core::UI::TopBarHUD>(Core::UI::TopBarHUD::Address)));
    ASSERT_TRUE(FinishOn(*host, hud->Show()));

    auto model = std::make_shared<Core::UI::AlertWindowModel>("alert.title", "alert.text");
    windows->ShowInstant(model);
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "alert-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The veil (#10113A at 80 %) over the HUD's blue.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the HUD";
    // Each channel is 0.8 of the veil plus 0.2 of the backdrop #3D8BFF: red 12.8 + 12.2 = 25,
    // green 13.6 + 27.8 = 41, blue 46.4 + 51 = 97.
    EXPECT_TRUE(Near(shot.At(20, 900), Rgba8{25, 41, 97, 255}));
    // The top bar's coin (#FFC83D) under the same veil.
    EXPECT_TRUE(Near(shot.At(53, 50), Rgba8{64, 54, 59, 255})) << "the HUD's coin, dimmed";
    // Taking the veil's share off again leaves a dark pill of about 31, 32, 83.
    EXPECT_TRUE(Near(shot.At(102, 28), Rgba8{19, 20, 63, 255})) << "the coin pill, dimmed";
    EXPECT_TRUE(Near(shot.At(70, 340), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // The kit's panel white has alpha F5, about 96 %, so the dark veil shows through a little: red
    // comes to about 246, not 255. The tolerance of 20 allows for that.
    EXPECT_TRUE(Near(shot.At(60, 480), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    // The one button sits in the middle of its row; no decline button beside it.
    EXPECT_TRUE(Near(shot.At(200, 590), Rgba8::FromHex("#3DC25B"))) << "the confirm button";
    EXPECT_TRUE(Near(shot.At(340, 590), Rgba8::FromHex("#3DC25B")));
    // These two points lie left and right of the button in the same row; a second button, or a
    // wider one, would colour them.
    EXPECT_TRUE(Near(shot.At(110, 590), Rgba8::FromHex("#FFFFFF"), 20)) << "no decline button";
    EXPECT_TRUE(Near(shot.At(430, 590), Rgba8::FromHex("#FFFFFF"), 20));
    // Taken down in reverse order, with each hide finished before the HUD is removed.
    windows->Hide(model);
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
    ASSERT_TRUE(FinishOn(*host, hud->Hide()));
    hud->RemoveHUD();
}

}  // namespace
