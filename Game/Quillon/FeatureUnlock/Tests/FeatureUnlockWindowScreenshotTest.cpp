/*
 * Renders the feature unlock window over a flat-coloured level and checks single pixels of the
 * captured frame. The fixture binds stub texts and registers the window templates; the test then
 * shows the window, waits for its show animation, swaps in the icon, steps the host and captures.
 * The order matters, because pixels are read only after the window has settled and the icon has
 * been set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowModel.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowTemplates.h"
#include "Game/Quillon/FeatureUnlock/PresentableUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {
namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

class FeatureUnlockWindowScreenshotTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    FeatureUnlockWindowScreenshotTest() {
        // The table covers the button and title keys; the description key used by the config below
        // has no entry in it.
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"feature_unlock.ok", "Great!"},
                                                {"feature_trick_slowdown", "Slowdown"}},
                WindowTesting::StubTexts::Always("Tap it to slow every bot down for a while")));
        FeatureUnlockWindowTemplates::Register();
    }
};

TEST_F(FeatureUnlockWindowScreenshotTest, TheWindowDrawsItsTitleIconTextAndButtonOverTheLevel) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The test reads real pixels, so a host that is hidden but still renders is required.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto backdrop = Engine::Testing::FillScreen("Level", canvas->GetGameObject(), "#3D8BFF");

    auto config = std::make_shared<PresentableUnlockConfig>("trick_slowdown", "feature_trick_slowdown",
                                                            "feature_trick_slowdown.description");
    auto model = std::make_shared<FeatureUnlockWindowModel>(config);
    windows->ShowInstant(model);
    // The show must have completed before the capture, or the samples below could hit a
    // half-played animation.
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    // The shipped booster icon in place of a catalog load.
    auto texture =
        Engine::Render::Texture::Load(std::string(GAME_SOURCE_DIR) + "/Content/Items/Slowdown.png");
    // Stops here when the image did not load, before a sprite is made from it.
    ASSERT_TRUE(texture);
    // Images are found by object name, so renaming the template's "Icon" object would leave the
    // sprite unset.
    for (auto& image : Views<Engine::UI::Image>())
        if (image->GetGameObject()->Name() == "Icon")
            image->SetSprite(Engine::Render::Sprite::Create(texture));
    // Gives the new sprite a few frames to reach the screen before the capture.
    for (int i = 0; i < 5; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "feature-unlock-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 55..485, y 235..725.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    EXPECT_TRUE(Near(shot.At(75, 260), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(70, 480), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(200, 430), Rgba8::FromHex("#FFE7A3"), 20)) << "the icon's halo";
    // This is the panel's horizontal centre, (55 + 485) / 2 = 270. The halo colour must not match
    // here: if it did, the icon would not be covering the halo.
    EXPECT_FALSE(Near(shot.At(270, 430), Rgba8::FromHex("#FFE7A3"), 20)) << "the icon over it";
    EXPECT_TRUE(Near(shot.At(180, 655), Rgba8::FromHex("#3DC25B"))) << "the button";
    windows->Hide(model);
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
}

}  // namespace
}  // namespace Game::Quillon::FeatureUnlock
