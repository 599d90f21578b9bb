#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/Advert/AdvertManager.h"
#include "Core/Advert/MediationLoader.h"
#include "Core/GDPR/GDPRManager.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AdMediation.h"

namespace {

using Engine::Sdk::ConsentChoices;
using Engine::Sdk::ConsentGeography;

class GDPRManagerTest : public ::testing::Test {
protected:
    GDPRManagerTest() {
        mediation->SetGeography(ConsentGeography::Gdpr);
        loader->Set(mediation, std::make_shared<Core::Advert::AdvertManager>());
        gdpr->Set(loader);
        loader->OnConsentUpdate().Add([this] { ++updates; });
    }

    // Both set-ups, as the start runs them.
    void SetUpBoth() {
        auto mediationSetup = loader->Setup();
        auto gdprSetup = gdpr->Setup();
        ASSERT_TRUE(mediationSetup.IsCompleted()) << "the start never waits on the mediation";
        ASSERT_TRUE(gdprSetup.IsCompleted()) << "the start never waits on the player";
        EXPECT_TRUE(mediationSetup.Result());
        EXPECT_TRUE(gdprSetup.Result());
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Sdk::AdMediation> mediation = std::make_shared<Engine::Sdk::AdMediation>();
    std::shared_ptr<Core::Advert::MediationLoader> loader = std::make_shared<Core::Advert::MediationLoader>();
    std::shared_ptr<Core::GDPR::GDPRManager> gdpr = std::make_shared<Core::GDPR::GDPRManager>();
    int updates = 0;
};

TEST_F(GDPRManagerTest, TheConsentFlagsHaveNoValueUntilThePlayerAnswers) {
    SetUpBoth();
    EXPECT_TRUE(gdpr->IsConsentRequired());
    EXPECT_EQ(loader->GoogleAllowAdStorage(), std::nullopt);
    EXPECT_EQ(loader->GoogleAllowAdUserData(), std::nullopt);
    EXPECT_EQ(loader->GoogleAllowAdPersonalization(), std::nullopt);

    mediation->ScriptConsentAnswer(ConsentChoices{true, true, false, true});
    gdpr->ShowConsent();
    EXPECT_EQ(updates, 0) << "the answer comes on a later frame";
    loop.StepFrames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(loader->GoogleAllowAdStorage(), true);
    EXPECT_EQ(loader->GoogleAllowAdUserData(), false);
    EXPECT_EQ(loader->GoogleAllowAdPersonalization(), true);
    EXPECT_FALSE(gdpr->IsConsentRequired());
}

TEST_F(GDPRManagerTest, AFlowClosedWithoutAnAnswerChangesNothing) {
    SetUpBoth();
    mediation->ScriptConsentAnswer(std::nullopt);
    gdpr->ShowConsent();
    loop.StepFrames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(loader->GoogleAllowAdStorage(), std::nullopt);
    EXPECT_TRUE(gdpr->IsConsentRequired());
    gdpr->ShowPrivacy();
    EXPECT_EQ(mediation->PrivacyPoliciesShown(), 1);
}

// The loader is the only owner of the consent callback's target: dropping it while the
// flow is open leaves the late answer with nobody to reach.
TEST_F(GDPRManagerTest, AnAnswerAfterTheLoaderWentIsDropped) {
    SetUpBoth();
    gdpr->ShowConsent();
    gdpr.reset();
    loader.reset();
    loop.StepFrames(3);
    EXPECT_EQ(updates, 0);
}

}  // namespace
