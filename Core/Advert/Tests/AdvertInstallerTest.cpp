/*
 * Runs the ad system through real containers and installers, with the set-up manager driving the
 * start. Each test calls Build, which binds and resolves everything, then Start, which steps the
 * loop until Consent and Advert are granted, and then reads placement statuses by id. The two
 * tests differ only in whether an automation environment that turns ads off is bound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "AdvertTesting.h"
#include "Core/Advert/AdvertInstaller.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IConsentProvider.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Requirements/LogicChecker.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Setup/SetupInstaller.h"
#include "Engine/Container/Container.h"

namespace AdvertTests {
namespace {

using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Setup::SetupID;

// Answers true for the one key that turns ads off and hands back the caller's fallback for
// everything else, so no other setting is affected.
class NoAds final : public Core::Interface::Automation::IAutomationEnvironment {
public:
    std::string GetString(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    bool GetBool(std::string_view key, bool fallback) const override {
        return key == "no_ads" ? true : fallback;
    }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
};

// The ad system as the game binds it: the configuration read from JSON, the mediation
// start-up granting Consent and Advert once Audio and Profile are granted.
class AdvertInstallerTest : public ::testing::Test, public AdvertFixture {
protected:
    // Two placements on separate ad units. The second carries a display requirement that is not
    // met, so it stays unready even when the mediation is running.
    static constexpr const char* Config = R"({"Placements": [
        {"ID": "rewarded_level_reward", "PlacementType": "Rewarded", "AdvertType": 0, "AdUnit": "rv"},
        {"ID": "inter_level_win", "PlacementType": "Interstitial", "AdvertType": 1, "AdUnit": "inter",
         "DisplayRequirements": [{"__type": "RequirementDISABLED"}]}]})";

    void Build(bool noAds) {
        // The requirement types and the checker are registered before FromJson reads the
        // configuration, whose second entry names a requirement by its __type.
        Core::Requirements::RequirementTypes::Register();
        catalog.Add<Core::Requirements::LogicChecker>();
        Core::Events::AttachEventLayer(*root);
        project->Install<Core::Setup::SetupInstaller>();
        Core::Requirements::RequirementProjectInstaller requirements(catalog);
        project->Install(requirements);
        Core::Advert::AdvertInstaller adverts(Core::Advert::AdvertConfig::FromJson(Config), mediation);
        project->Install(adverts);
        // Bound before the roots are resolved, because AdvertManager reads the flag once, in
        // Inject, and keeps it in its context.
        if (noAds)
            project->Bind<Core::Interface::Automation::IAutomationEnvironment>().FromInstance(
                std::make_shared<NoAds>());
        project->ResolveRoots();
        setups = project->Resolve<Core::Interface::Setup::ISetupManager>();
        adverts_ = project->Resolve<Core::Interface::Advert::IAdvertManager>();
    }
    ~AdvertInstallerTest() override {
        // The resolved objects are released first, then the child container is torn down before
        // its parent.
        setups.reset();
        adverts_.reset();
        project->Teardown();
        root->Teardown();
    }

    // Runs the start with Audio and Profile granted by stand-ins.
    void Start() {
        // Nothing provides Audio or Profile yet, so the set-up must still be pending after 20
        // steps of 0.05, one second of loop time.
        auto setup = setups->Setup({SetupID::Consent, SetupID::Advert}, nullptr);
        for (int i = 0; i < 20 && !setup.IsCompleted(); ++i) loop.Step(0.05f);
        ASSERT_FALSE(setup.IsCompleted()) << "granted before its dependencies";
        // Registering the missing set-up while the first request is pending is what lets it go on.
        // The 200 steps, ten seconds of loop time, are only an upper bound that keeps a stuck
        // start from hanging the test.
        setups->Register<AudioAndProfile>(std::make_shared<AudioAndProfile>());
        for (int i = 0; i < 200 && !setup.IsCompleted(); ++i) loop.Step(0.05f);
        ASSERT_TRUE(setup.IsCompleted());
        // MediationLoader's set-up completes without waiting for the mediation, so a few more
        // frames are run for initialisation and the ad loads to arrive.
        loop.StepFrames(5, 0.05f);
    }

    AdvertStatus StatusOf(const std::string& id) {
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
        // EXPECT is used because the fatal ASSERT macros need a function that returns void. For a
        // missing id the test is marked failed and Unknown is returned.
        EXPECT_TRUE(adverts_->TryGetPlacement(id, placement)) << id;
        AdvertStatus status = AdvertStatus::Unknown;
        if (placement) placement->IsReady(status);
        return status;
    }

    // Grants both dependencies of the ad set-up at once and needs nothing itself.
    class AudioAndProfile final : public Core::Interface::Setup::ISetupable {
    public:
        static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
            return {{SetupID::Audio, SetupID::Profile}, {}};
        }
        Engine::Tasks::Task<bool> Setup() override { co_return true; }
    };

    // Declared before the containers, so it is destroyed after them.
    Core::Requirements::RequirementCheckerCatalog catalog;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Core::Interface::Setup::ISetupManager> setups;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> adverts_;
};

// Covers the whole path from initialisation through LoadAll to a ready ad. The rewarded placement
// being Ready also shows that the network check passed, so the interstitial's Unready does not
// come from being offline.
TEST_F(AdvertInstallerTest, TheStartGrantsConsentAndAdvertAndTheAdsLoad) {
    Build(false);
    Start();
    EXPECT_TRUE(mediation->IsInitialized());
    EXPECT_EQ(StatusOf("rewarded_level_reward"), AdvertStatus::Ready);
    EXPECT_EQ(StatusOf("inter_level_win"), AdvertStatus::Unready) << "its display requirement fails";
    EXPECT_NE(project->Resolve<Core::Interface::Advert::IConsentProvider>(), nullptr);
}

// The start must still complete with ads off, since Start asserts it. The interstitial reports
// Disabled here rather than Unready because the disabled flag is tested before the display
// requirements.
TEST_F(AdvertInstallerTest, WithNoAdsTheMediationNeverStartsAndNoPlacementIsReady) {
    Build(true);
    Start();
    EXPECT_FALSE(mediation->IsInitialized());
    EXPECT_EQ(StatusOf("rewarded_level_reward"), AdvertStatus::Disabled);
    EXPECT_EQ(StatusOf("inter_level_win"), AdvertStatus::Disabled);
}

}  // namespace
}  // namespace AdvertTests
