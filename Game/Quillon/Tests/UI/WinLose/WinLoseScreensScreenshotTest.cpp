/*
 * Draws the win and lose screens in a hidden host, captures a frame of each and compares single
 * pixels with the expected colours. Each test builds a model, starts the flow, steps the host
 * until the view has settled, and only then captures. Afterwards it clicks a button of the view
 * and steps on until the flow completes, so closing is covered along with drawing. The pixel
 * positions depend on the scaling set up in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Items/ConsumablePack.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/Tests/WinLoseScreensFixture.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

// The base classes are built first, then the host, and then the constructor body runs. The host is
// destroyed before the objects of the bases.
class WinLoseScreensScreenshotTest : public ::testing::Test, public WinLoseScreensTesting::ScreensFixture {
protected:
    WinLoseScreensScreenshotTest() {
        for (auto& layer : {canvas, overlay}) {
            auto scaler = layer->GetGameObject()->AddComponent<Engine::UI::CanvasScaler>();
            // 540 / 1080 and 960 / 1920 are both 0.5, so 920 reference units cover the 460 pixels
            // of a panel's width.
            scaler->SetReferenceResolution({1080.f, 1920.f});
            scaler->SetMatchWidthOrHeight(0.f);
        }
        Engine::Testing::FillScreen("Level", canvas->GetGameObject(), "#3D8BFF");
    }
    // Steps until the view exists, is active and no longer reports IsShowing, for 600 steps at
    // most, and then 60 steps more in every case. True means that the view exists; the pixel
    // checks tell whether it looks right.
    template <class V>
    bool ShowUntilSettled() {
        for (int i = 0; i < 600; ++i) {
            // Looked up afresh on each pass, because the view may not exist during the first
            // steps.
            auto view = View<V>();
            if (view && view->GetGameObject()->ActiveInHierarchy() && !view->IsShowing()) break;
            host->Step();
        }
        for (int i = 0; i < 60; ++i) host->Step();
        return View<V>() != nullptr;
    }

    std::unique_ptr<Engine::Host::EngineHost> host = Engine::Testing::CreateHiddenHost();
};

// At 540x960 the reference layout is halved: both panels span x 40..500, y 105..855.
TEST_F(WinLoseScreensScreenshotTest, TheWinScreenDrawsItsPacksOfferFeatureAndButtons) {
    // The colours come from a rendered frame, so a headless host ends the test here.
    ASSERT_FALSE(host->Headless());
    auto model = std::make_shared<Game::Quillon::WinScreenModel>(4, WinLoseScreensTesting::RewardOf(10, 25));
    model->MetaAvailable = true;
    // Type 2 must give the green backdrop, as type 3 gives the violet one in the lose test.
    model->BackgroundType = 2;
    rewards->Store(model->BaseReward());
    auto flow = screens->ShowWin(model);
    ASSERT_TRUE(ShowUntilSettled<Game::Quillon::WinScreen>());
    Frame shot = Engine::Testing::Capture(*host, "win-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // This point lies outside the panel, left of x 40 and above y 105, so the level's (61, 139,
    // 255) appears here darkened to (25, 41, 97).
    EXPECT_TRUE(Near(shot.At(20, 60), Rgba8{25, 41, 97, 255})) << "the veil dims the level";
    EXPECT_TRUE(Near(shot.At(70, 150), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(100, 320), Rgba8::FromHex("#7ED957"))) << "the green level's backdrop";
    EXPECT_TRUE(Near(shot.At(215, 390), Rgba8::FromHex("#37D0FF"))) << "the gems";
    EXPECT_TRUE(Near(shot.At(325, 390), Rgba8::FromHex("#FFC83D"))) << "the coins";
    // The same blue as the level's fill, but the veil dims the level, so the full colour has to
    // come from the offer itself.
    EXPECT_TRUE(Near(shot.At(130, 505), Rgba8::FromHex("#3D8BFF"))) << "the ad offer, ready";
    EXPECT_TRUE(Near(shot.At(115, 585), Rgba8::FromHex("#5A4FCF"))) << "the next feature's icon";
    EXPECT_TRUE(Near(shot.At(450, 755), Rgba8::FromHex("#3DC25B"))) << "next";
    EXPECT_TRUE(Near(shot.At(80, 745), Rgba8::FromHex("#3D8BFF"))) << "home";
    View<Game::Quillon::WinScreen>()->OnNextClick();
    // The flow may need several steps after the click; the limit of 120 turns a flow that doesn't
    // end into a failure instead of a hang.
    for (int i = 0; i < 120 && !flow.IsCompleted(); ++i) host->Step();
    EXPECT_TRUE(flow.IsCompleted());
}

TEST_F(WinLoseScreensScreenshotTest, TheLoseScreenDrawsItsReasonAndBothRevives) {
    ASSERT_FALSE(host->Headless());
    Game::Quillon::ReviveParams revive;
    revive.IsAvailable = true;
    // The price belongs to the upper revive button, at y 415; the one for an ad sits below it, at
    // y 472.
    revive.Price = std::make_shared<Core::Items::ConsumablePack>(WinLoseScreensTesting::Coins, 10);
    auto model = std::make_shared<Game::Quillon::LoseScreenModel>(
        6, revive, Game::Quillon::LoseReason::Undefined, Game::Quillon::LoseScreenModel::Injections{});
    model->BackgroundType = 3;
    auto flow = screens->ShowLose(model);
    ASSERT_TRUE(ShowUntilSettled<Game::Quillon::LoseScreen>());
    Frame shot = Engine::Testing::Capture(*host, "lose-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Near(shot.At(70, 150), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(100, 320), Rgba8::FromHex("#B57BFF"))) << "the violet level's backdrop";
    EXPECT_TRUE(Near(shot.At(130, 415), Rgba8::FromHex("#3DC25B"))) << "the revive for coins";
    EXPECT_TRUE(Near(shot.At(329, 415), Rgba8::FromHex("#FFC83D"))) << "its coin";
    EXPECT_TRUE(Near(shot.At(122, 472), Rgba8::FromHex("#3D8BFF"))) << "the revive for an ad, ready";
    View<Game::Quillon::LoseScreen>()->OnCloseClick();
    for (int i = 0; i < 120 && !flow.IsCompleted(); ++i) host->Step();
    // Asserted, so that the result is read only from a completed flow.
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(flow.Result(), Game::Quillon::LoseWindowResult::Exit);
}

}  // namespace
