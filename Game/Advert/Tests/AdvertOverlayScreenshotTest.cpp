#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Advert/AdvertOverlay.h"

namespace {

using Engine::Render::Rgba8;

bool Near(Rgba8 a, Rgba8 b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class Frame {
public:
    explicit Frame(const std::string& path) : _texture(Engine::Render::Texture::Load(path)) {}
    bool Valid() const { return _texture && _texture->Width() == 540 && _texture->Height() == 960; }
    Rgba8 At(int x, int yFromTop) const {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = _texture->Pixels();
        return Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

private:
    std::shared_ptr<Engine::Render::Texture> _texture;
};

std::shared_ptr<Engine::Render::Texture> Shot(Engine::Host::EngineHost& host, const std::string& name) {
    const std::string path = Engine::Testing::ScratchFolder().string() + "/" + name;
    host.RequestScreenshot(path);
    host.Step();
    if (!host.ScreenshotWritten()) return nullptr;
    return Engine::Render::Texture::Load(path);
}

TEST(AdvertOverlayScreenshotTest, ARewardedAdPlaysInAnOverlayWithItsBarAndCloseButton) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Host::HostOptions options;
    options.hiddenWindow = true;
    auto host = Engine::Host::EngineHost::Create(options);
    ASSERT_FALSE(host->Headless());

    // A plain blue screen stands for the game under the ad.
    auto game = Engine::Scene::GameObject::CreateUI("Game");
    game->AddComponent<Engine::UI::Canvas>();
    auto background = Engine::Scene::GameObject::CreateUI("Background", game);
    auto rect = background->GetRectTransform();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    background->AddComponent<Engine::UI::Image>()->SetColor(Engine::Render::ColorFromHex("#3D8BFF"));

    auto mediation = std::make_shared<Engine::Sdk::AdMediation>();
    mediation->SetLoadDelay(0.0);
    Engine::Sdk::AdMediationConfig config;
    config.adUnits = {{"rewarded_main", Engine::Sdk::AdFormat::Rewarded}};
    mediation->Initialize(config);
    host->Step();
    mediation->LoadAd("rewarded_main");
    for (int i = 0; i < 10 && !mediation->IsAdReady("rewarded_main"); ++i) host->Step();
    ASSERT_TRUE(mediation->IsAdReady("rewarded_main"));

    Game::Advert::AdvertOverlay::RegisterTemplate();
    auto overlay = Game::Advert::AdvertOverlay::Place(mediation);
    ASSERT_NE(overlay, nullptr);
    host->Step();
    ASSERT_NE(Shot(*host, "advert-idle.png"), nullptr);
    Frame before(Engine::Testing::ScratchFolder().string() + "/advert-idle.png");
    ASSERT_TRUE(before.Valid());
    EXPECT_TRUE(Near(before.At(270, 480), Rgba8::FromHex("#3D8BFF"))) << "no overlay without an ad";

    mediation->ShowAd("rewarded_main", "rewarded_level_reward");
    // Half way through the ad.
    const int frames = static_cast<int>(Engine::Sdk::AdMediation::DefaultAdDuration * 60 * 0.5);
    for (int i = 0; i < frames; ++i) host->Step();
    ASSERT_TRUE(mediation->IsShowing());
    ASSERT_NE(Shot(*host, "advert-overlay.png"), nullptr);
    Frame shot(Engine::Testing::ScratchFolder().string() + "/advert-overlay.png");
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the reference layout is halved: the panel spans x 45..495, y 290..670.
    EXPECT_TRUE(Near(shot.At(20, 100), Rgba8::FromHex("#10113A"))) << "the veil covers the game";
    EXPECT_TRUE(Near(shot.At(270, 310), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(90, 500), Rgba8::FromHex("#3DC25B"))) << "the bar's filled start";
    EXPECT_TRUE(Near(shot.At(450, 500), Rgba8::FromHex("#C9CEE0"))) << "the bar's empty end";
    EXPECT_TRUE(Near(shot.At(172, 590), Rgba8::FromHex("#3D8BFF"))) << "the close button";

    // The close button ends the ad early: no reward.
    bool rewarded = false;
    bool closed = false;
    mediation->OnAdRewarded.Add(
        [&](const Engine::Sdk::AdInfo&, const Engine::Sdk::AdReward&) { rewarded = true; });
    mediation->OnAdClosed.Add([&](const Engine::Sdk::AdInfo&) { closed = true; });
    overlay->CloseButton()->OnClick().Invoke();
    host->Step();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    ASSERT_NE(Shot(*host, "advert-closed.png"), nullptr);
    Frame after(Engine::Testing::ScratchFolder().string() + "/advert-closed.png");
    EXPECT_TRUE(Near(after.At(270, 480), Rgba8::FromHex("#3D8BFF"))) << "the overlay leaves with the ad";

    Engine::Scene::SceneManager::Instance().Reset();
    Game::Advert::AdvertOverlay::UnregisterTemplate();
}

}  // namespace
