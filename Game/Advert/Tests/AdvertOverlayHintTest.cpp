/*
 * Plays ads of both formats through a headless host and checks which hint the overlay shows for
 * each. Every round loads an ad, shows it, steps a frame so that the overlay's Update sees it,
 * then closes it with the overlay's own button and steps again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/EngineHost.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertOverlay.h"

namespace {

struct HintCase {
    Engine::Sdk::AdFormat format;
    const char* unit;
    const char* hint;  // the key, as no localization is bound
};

// Only a rewarded ad promises a reward at its end; an interstitial says the game goes on.
TEST(AdvertOverlayHintTest, EachKindOfAdShowsItsOwnHint) {
    // The scene manager is a singleton, so it is reset here and at the end to keep objects of one
    // test out of another.
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Host::HostOptions options;
    options.headless = true;
    auto host = Engine::Host::EngineHost::Create(options);
    auto mediation = std::make_shared<Engine::Sdk::AdMediation>();
    mediation->SetLoadDelay(0.0);
    Engine::Sdk::AdMediationConfig config;
    config.adUnits = {{"rewarded_main", Engine::Sdk::AdFormat::Rewarded},
                      {"interstitial_main", Engine::Sdk::AdFormat::Interstitial}};
    mediation->Initialize(config);
    host->Step();
    Game::Advert::AdvertOverlay::RegisterTemplate();
    // No localization is passed, so each label keeps its key as text and can be compared with it.
    auto overlay = Game::Advert::AdvertOverlay::Place(mediation);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->ShownHint(), nullptr) << "no hint without an ad";

    // The interstitial comes both before and after the rewarded ad, so a hint left over from the
    // previous ad would fail the test in either direction.
    const std::vector<HintCase> cases{
        {Engine::Sdk::AdFormat::Interstitial, "interstitial_main", "advert.interstitial_hint"},
        {Engine::Sdk::AdFormat::Rewarded, "rewarded_main", "advert.reward_hint"},
        {Engine::Sdk::AdFormat::Interstitial, "interstitial_main", "advert.interstitial_hint"}};
    for (const auto& each : cases) {
        mediation->LoadAd(each.unit);
        // Bounded to ten frames: an ad that never becomes ready fails the assertion below instead
        // of hanging the test.
        for (int i = 0; i < 10 && !mediation->IsAdReady(each.unit); ++i) host->Step();
        ASSERT_TRUE(mediation->IsAdReady(each.unit)) << each.unit;
        mediation->ShowAd(each.unit, "placement");
        host->Step();
        ASSERT_TRUE(overlay->Showing());
        auto hint = overlay->ShownHint();
        ASSERT_NE(hint, nullptr) << each.unit;
        EXPECT_EQ(hint->GetText(), each.hint) << each.unit;
        // Fires the same signal as a click, so the handler from SetParts ends the ad through the
        // mediation.
        overlay->CloseButton()->OnClick().Invoke();
        host->Step();
        EXPECT_EQ(overlay->ShownHint(), nullptr) << "the hint leaves with the ad";
    }

    // Drops the test's own reference first, so it does not keep the overlay alive past the reset.
    overlay.reset();
    Engine::Scene::SceneManager::Instance().Reset();
    Game::Advert::AdvertOverlay::UnregisterTemplate();
}

}  // namespace
