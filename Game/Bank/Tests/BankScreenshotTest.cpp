/*
 * Draws the bank window on a hidden host and compares pixels of the captured frame with expected
 * colours, then plays a rewarded ad over the still open window and checks a second frame. The
 * fixture joins the window services with the purchasing of PurchasingFixture, whose config of
 * three packs is what the rows show. Purchasing must be started and the bank's templates
 * registered before the window is shown. Frames move only through explicit steps, so each wait is
 * a loop over the host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BankTesting.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Bank/BankManager.h"
#include "Game/Bank/BankTemplates.h"
#include "Game/Bank/BankWindow.h"

namespace BankTests {
namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

// Bases are built in the order listed and destroyed in reverse, so the window fixture exists
// before the purchasing one and outlives it.
class BankScreenshotTest : public ::testing::Test,
                           public WindowTesting::WindowFixture,
                           public PurchasingFixture {
protected:
    BankScreenshotTest() : PurchasingFixture("BankScreenshotTest") {}
};

TEST_F(BankScreenshotTest, TheShopShowsItsPacksAndARewardedAdPlaysOverIt) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // The veil check at (20, 100) depends on this known blue: 61, 139, 255 behind the window
    // should come out near 25, 41, 97 once dimmed.
    auto backdrop = Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF");
    StartPurchasing(loop, nullptr);
    Game::Bank::BankTemplates::Register();
    auto bank = std::make_shared<Game::Bank::BankManager>();
    // The config is the one that stocked the sandbox store, so each pack shown has a product
    // behind it.
    bank->Set(config, windows, purchases, dispatcher);
    auto lifecycle = bank->Show("hud", Game::Interface::Bank::BankReason::User,
                                Game::Interface::Bank::BankOption::ShowClose);
    // The assertion ends the test if the window never finishes showing; pixels read before that
    // would mean nothing.
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "bank-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 35..505, y 230..730, its
    // title band y 230..320; the pack rows start 114 px under the panel's top, 116 px apart.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8{25, 41, 97, 255})) << "the veil dims the game";
    EXPECT_TRUE(Near(shot.At(100, 245), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(460, 257), Rgba8::FromHex("#3D8BFF"))) << "the close button";
    EXPECT_TRUE(Near(shot.At(45, 500), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    for (int row = 0; row < 3; ++row) {
        // Rows start at y 230 + 114 = 344, and each sample lies 50 px below its row's top: 394,
        // 510 and 626.
        const int y = 394 + 116 * row;
        EXPECT_TRUE(Near(shot.At(66, y), Rgba8::FromHex("#E9ECF5"), 12)) << "row " << row << ": its card";
        EXPECT_TRUE(Near(shot.At(114, y), Rgba8::FromHex("#FFC83D"))) << "row " << row << ": its coin";
        EXPECT_TRUE(Near(shot.At(314, y), Rgba8::FromHex("#3DC25B"))) << "row " << row << ": its buy button";
    }
    // A fourth row would start at 344 + 3 * 116 = 692, so its card would cover y 705; panel white
    // there shows that the list ends at three.
    EXPECT_TRUE(Near(shot.At(66, 705), Rgba8::FromHex("#FFFFFF"), 20)) << "three packs, no more";

    // A rewarded ad over the shop.
    auto mediation = std::make_shared<Engine::Sdk::AdMediation>();
    mediation->SetLoadDelay(0.0);
    Engine::Sdk::AdMediationConfig ads;
    ads.adUnits = {{"rewarded_main", Engine::Sdk::AdFormat::Rewarded}};
    mediation->Initialize(ads);
    host->Step();
    mediation->LoadAd("rewarded_main");
    // Stops at the first frame on which the ad is ready and gives up after ten; the assertion
    // below turns giving up into a failure.
    for (int i = 0; i < 10 && !mediation->IsAdReady("rewarded_main"); ++i) host->Step();
    ASSERT_TRUE(mediation->IsAdReady("rewarded_main"));
    Game::Advert::AdvertOverlay::RegisterTemplate();
    auto ad = Game::Advert::AdvertOverlay::Place(mediation);
    ASSERT_NE(ad, nullptr);
    mediation->ShowAd("rewarded_main", "rewarded_level_reward");
    // Half the ad's duration, counted at 60 frames a second: an ad of 5 seconds would give 5 * 60
    // * 0.5 = 150 steps. The bar checks below need the ad to be at its middle.
    const int frames = static_cast<int>(Engine::Sdk::AdMediation::DefaultAdDuration * 60 * 0.5);
    for (int i = 0; i < frames; ++i) host->Step();
    ASSERT_TRUE(mediation->IsShowing());
    Frame adShot = Engine::Testing::Capture(*host, "bank-rewarded-ad.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(adShot.Valid());
    // The ad's panel spans x 45..495, y 290..670, over the shop.
    EXPECT_TRUE(Near(adShot.At(20, 100), Rgba8::FromHex("#10113A"))) << "the ad's veil covers the shop";
    EXPECT_TRUE(Near(adShot.At(270, 310), Rgba8::FromHex("#5A4FCF"))) << "the ad's title band";
    // The panel's centre is x 270, so x 90 lies well inside the filled half and x 450 well inside
    // the empty one; neither sample is close to the moving edge.
    EXPECT_TRUE(Near(adShot.At(90, 500), Rgba8::FromHex("#3DC25B"))) << "the ad's bar, half full";
    EXPECT_TRUE(Near(adShot.At(450, 500), Rgba8::FromHex("#C9CEE0"))) << "the bar's empty end";
    EXPECT_TRUE(Near(adShot.At(172, 590), Rgba8::FromHex("#3D8BFF"))) << "the ad's close button";
    // Raises the click event directly, without a pointer, then gives the ad one frame to close.
    ad->CloseButton()->OnClick().Invoke();
    host->Step();
    EXPECT_FALSE(mediation->IsShowing());

    bank->Hide();
    EXPECT_TRUE(FinishOn(*host, lifecycle->HideCompletion()));
    Game::Advert::AdvertOverlay::UnregisterTemplate();
}

}  // namespace
}  // namespace BankTests
