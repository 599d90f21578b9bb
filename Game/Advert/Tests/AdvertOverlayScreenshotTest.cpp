/*
 * Plays one rewarded ad in a hidden host and checks fixed pixels in three captures: before the ad,
 * half way through it and after it is closed. The mediation object carries the control: the test
 * loads and shows the ad on it, and the overlay placed on it is expected to come and go with that
 * ad. The host is stepped by hand, so a change of state gets at least one step before it is
 * checked. The scene manager is a shared instance, hence the reset at both ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Advert/AdvertOverlay.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

TEST(AdvertOverlayScreenshotTest, ARewardedAdPlaysInAnOverlayWithItsBarAndCloseButton) {
    Engine::Scene::SceneManager::Instance().Reset();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());

    // A plain blue screen stands for the game under the ad.
    auto game = Engine::Scene::GameObject::CreateUI("Game");
    game->AddComponent<Engine::UI::Canvas>();
    auto background = Engine::Testing::FillScreen("Background", game, "#3D8BFF");

    auto mediation = std::make_shared<Engine::Sdk::AdMediation>();
    mediation->SetLoadDelay(0.0);
    Engine::Sdk::AdMediationConfig config;
    config.adUnits = {{"rewarded_main", Engine::Sdk::AdFormat::Rewarded}};
    mediation->Initialize(config);
    host->Step();
    mediation->LoadAd("rewarded_main");
    // Readiness is polled after each step even with no load delay. The limit of 10 turns a load
    // that never finishes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && !mediation->IsAdReady("rewarded_main"); ++i) host->Step();
    ASSERT_TRUE(mediation->IsAdReady("rewarded_main"));

    Game::Advert::AdvertOverlay::RegisterTemplate();
    auto overlay = Game::Advert::AdvertOverlay::Place(mediation);
    ASSERT_NE(overlay, nullptr);
    host->Step();
    Frame before = Engine::Testing::Capture(*host, "advert-idle.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(before.Valid());
    EXPECT_TRUE(Near(before.At(270, 480), Rgba8::FromHex("#3D8BFF"))) << "no overlay without an ad";

    mediation->ShowAd("rewarded_main", "rewarded_level_reward");
    // Half way through the ad.
    const int frames = static_cast<int>(Engine::Sdk::AdMediation::DefaultAdDuration * 60 * 0.5);
    for (int i = 0; i < frames; ++i) host->Step();
    ASSERT_TRUE(mediation->IsShowing());
    Frame shot = Engine::Testing::Capture(*host, "advert-overlay.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 45..495, y 290..670.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8::FromHex("#10113A"))) << "the veil covers the game";
    EXPECT_TRUE(Near(shot.At(270, 310), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // This pixel and the next share the row y 500 and lie 180 to either side of the centre x 270,
    // so a half-filled bar has to end between them.
    EXPECT_TRUE(Near(shot.At(90, 500), Rgba8::FromHex("#3DC25B"))) << "the bar's filled start";
    EXPECT_TRUE(Near(shot.At(450, 500), Rgba8::FromHex("#C9CEE0"))) << "the bar's empty end";
    EXPECT_TRUE(Near(shot.At(172, 590), Rgba8::FromHex("#3D8BFF"))) << "the close button";

    // The close button ends the ad early: no reward.
    bool rewarded = false;
    bool closed = false;
    mediation->OnAdRewarded.Add(
        [&](const Engine::Sdk::AdInfo&, const Engine::Sdk::AdReward&) { rewarded = true; });
    mediation->OnAdClosed.Add([&](const Engine::Sdk::AdInfo&) { closed = true; });
    // Raises the click event directly, without pointer input or a hit test.
    overlay->CloseButton()->OnClick().Invoke();
    host->Step();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    Frame after = Engine::Testing::Capture(*host, "advert-closed.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(after.Valid());
    EXPECT_TRUE(Near(after.At(270, 480), Rgba8::FromHex("#3D8BFF"))) << "the overlay leaves with the ad";

    Engine::Scene::SceneManager::Instance().Reset();
    Game::Advert::AdvertOverlay::UnregisterTemplate();
}

}  // namespace
