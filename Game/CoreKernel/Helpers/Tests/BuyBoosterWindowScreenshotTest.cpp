/*
 * Draws the buy window over a plain blue level on a hidden host, saves the picture and compares
 * single pixels with the expected colours. The fixture binds stub texts first, then the test shows
 * the window, lets it settle, captures it, and hides it again on the same host.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindowModel.h"
#include "Game/CoreKernel/Helpers/Tests/HelpersTesting.h"

namespace {

using namespace HelpersTesting;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

class BuyBoosterWindowScreenshotTest : public HelpersFixture {
protected:
    BuyBoosterWindowScreenshotTest() {
        // Bound in the level's container, which the fixture hands to the window pool, so the
        // window made there finds these texts.
        level->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"helpers.hammer.title", "Hammer"}},
                WindowTesting::StubTexts::Always("Smash any one cell of the board")));
    }
};

TEST_F(BuyBoosterWindowScreenshotTest, TheBuyWindowDrawsItsTitleIconAndBothButtonsOverTheLevel) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The checks below read drawn pixels, so the test stops here on a host that draws nothing.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Level", canvas->GetGameObject(), "#3D8BFF");
    auto model = std::make_shared<BuyBoosterWindowModel>(hammer);
    windows->ShowInstant(model);
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    Engine::Testing::Frame shot = Engine::Testing::Capture(*host, "buy-booster-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 55..485, y 205..755.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    // The point is 20 pixels in from the panel's left edge (75 - 55) and 25 down from its top (230
    // - 205).
    EXPECT_TRUE(Near(shot.At(75, 230), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(70, 480), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(205, 385), Rgba8::FromHex("#FFE7A3"), 20)) << "the icon's halo";
    EXPECT_TRUE(Near(shot.At(235, 410), Rgba8::FromHex("#FFD23F"), 20)) << "the booster icon";
    EXPECT_TRUE(Near(shot.At(88, 650), Rgba8::FromHex("#3DC25B"))) << "the buy button";
    // This colour is also the level's own fill, so the check means something only because (288,
    // 650) lies well inside the panel.
    EXPECT_TRUE(Near(shot.At(288, 650), Rgba8::FromHex("#3D8BFF"))) << "the ad button, an ad being ready";
    windows->Hide(model);
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
}

}  // namespace
