/*
 * Checks the SDK bridge and its event filter against the SDK, ad mediation and analytics objects
 * held by the fixture. Start wires a manager with optional settings and consent, then steps the
 * loop until Setup has finished. The tests then track events or raise signals and read back what
 * the SDK recorded. Two tests skip Start, one because its set-up must fail and one because it
 * tracks events first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/AppAnalytics/AnalyticsSdkManager.h"
#include "Core/AppAnalytics/AnalyticsSdkSettings.h"
#include "Core/Interface/Advert/IConsentProvider.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Sdk/AnalyticsSdk.h"

namespace {

using Core::AppAnalytics::AnalyticsSdkManager;
using Core::AppAnalytics::AnalyticsSdkSettings;
using Core::AppAnalytics::SdkProperties;
using Engine::Sdk::AnalyticsConsentStatus;
using Engine::Sdk::AnalyticsConsentType;
using Strings = std::vector<std::string>;

// Consent answers set by hand. An unset optional means not yet known, and changing a value tells
// nobody until the test invokes `updated`.
class Consent final : public Core::Interface::Advert::IConsentProvider {
public:
    std::optional<bool> GoogleAllowAdStorage() const override { return storage; }
    std::optional<bool> GoogleAllowAdUserData() const override { return userData; }
    std::optional<bool> GoogleAllowAdPersonalization() const override { return personalization; }
    Engine::Runtime::Signal<>& OnConsentUpdate() override { return updated; }
    std::optional<bool> storage, userData, personalization;
    Engine::Runtime::Signal<> updated;
};

class AnalyticsSdkManagerTest : public ::testing::Test {
protected:
    // Expects a successful set-up, so it does not suit a failing dependency check. No profile
    // provider is passed, so no user id is set.
    std::shared_ptr<AnalyticsSdkManager> Start(std::shared_ptr<AnalyticsSdkSettings> settings,
                                               std::shared_ptr<Consent> consent) {
        auto manager = std::make_shared<AnalyticsSdkManager>();
        manager->SetServices({sdk, qan, nullptr, std::move(settings), std::move(consent), mediation});
        auto setup = manager->Setup();
        EXPECT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 10));
        EXPECT_TRUE(setup.Result());
        // The instance id is requested only after Setup has its result; these frames give the
        // answer time to arrive.
        loop.StepFrames(3);
        return manager;
    }
    Strings Names() const {
        Strings names;
        for (const auto& event : sdk->Events()) names.push_back(event.name);
        return names;
    }

    // One SDK serves all managers a test starts, so its recorded events add up across them.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Engine::Sdk::AdMediation> mediation = std::make_shared<Engine::Sdk::AdMediation>();
};

TEST(AnalyticsSdkSettingsTest, ExcludedBeginningsStopExactlyTheirNamesAndIncludeListsAreExact) {
    using Mode = AnalyticsSdkSettings::Mode;
    const AnalyticsSdkSettings exclude(Mode::Exclude, {"level_win"}, {"lc_", "battlepass_start"});
    const AnalyticsSdkSettings include(Mode::Include, {"level_win"}, {});
    // Include mode with an empty list lets nothing through, whereas an empty list in Exclude mode
    // stops nothing.
    const AnalyticsSdkSettings nothing(Mode::Include, {}, {});
    struct Case {
        const char* name;
        bool excluded, included;
    };
    // The rows come in near pairs: "lc_loaded" has the listed beginning and "lc" is too short for
    // it, while "level_win" is on the include list and "level_win_x" only starts like it. The
    // empty name is refused in both modes.
    for (const Case& c :
         {Case{"lc_loaded", false, false}, Case{"lc", true, false}, Case{"battlepass_start_2", false, false},
          Case{"battlepass_end", true, false}, Case{"level_win", true, true},
          Case{"level_win_x", true, false}, Case{"", false, false}}) {
        EXPECT_EQ(exclude.EventSupported(c.name), c.excluded) << c.name;
        EXPECT_EQ(include.EventSupported(c.name), c.included) << c.name;
        EXPECT_FALSE(nothing.EventSupported(c.name)) << c.name;
    }
    // The excluded list is left out of the text on purpose: an absent list must read as empty.
    const auto read = AnalyticsSdkSettings::FromJson(R"({"_mode": 1, "_supportedEvents": ["install"]})");
    EXPECT_TRUE(read->IsIncludeMode());
    EXPECT_TRUE(read->EventSupported("install"));
}

TEST_F(AnalyticsSdkManagerTest, OnlyTextLongIntegersAndDoublesAreForwarded) {
    auto manager = Start(nullptr, nullptr);
    // One value of each kind the variant can hold, so the test shows which three pass and that
    // their order is kept.
    manager->Track("level_win", SdkProperties{{"text", std::string("a")},
                                              {"long", std::int64_t{5}},
                                              {"double", 0.5},
                                              {"int", std::int32_t{3}},
                                              {"bool", true},
                                              {"float", 0.5f},
                                              {"null", std::monostate{}}});
    manager->Track("bare");
    ASSERT_EQ(Names(), (Strings{"level_win", "bare"}));
    Strings kept;
    for (const auto& parameter : sdk->Events()[0].parameters) kept.push_back(parameter.name);
    EXPECT_EQ(kept, (Strings{"text", "long", "double"}));

    auto filtered = Start(
        std::make_shared<AnalyticsSdkSettings>(AnalyticsSdkSettings::Mode::Include, Strings{}, Strings{}),
        nullptr);
    // The second manager writes to the same SDK, so a count still at 2 means that its empty
    // include list stopped the event.
    filtered->Track("level_win");
    EXPECT_EQ(sdk->Events().size(), 2u);
}

TEST_F(AnalyticsSdkManagerTest, APaidImpressionIsLoggedWithItsRevenueEvenWithoutConsent) {
    // No consent provider at all: the revenue handler must be connected all the same.
    auto manager = Start(nullptr, nullptr);
    Engine::Sdk::AdInfo info;
    info.adUnitId = "unit-1";
    info.format = Engine::Sdk::AdFormat::Interstitial;
    info.networkName = "net";
    info.revenue = 0.25;
    mediation->OnAdRevenuePaid.Invoke(info);
    ASSERT_EQ(Names(), Strings{"ad_impression"});
    const auto& parameters = sdk->Events()[0].parameters;
    Strings names;
    for (const auto& parameter : parameters) names.push_back(parameter.name);
    EXPECT_EQ(names, (Strings{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    // The position follows the name list above: index 4 is "value", 5 "currency" and 2
    // "ad_unit_name". std::get throws if the revenue was not passed as a double.
    EXPECT_EQ(std::get<double>(parameters[4].value), 0.25);
    EXPECT_EQ(std::get<std::string>(parameters[5].value), "USD");
    EXPECT_EQ(std::get<std::string>(parameters[2].value), "unit-1");
    // The instance id became a user property, held until the analytics set-up.
    EXPECT_EQ(qan->Cached(), 1u);
    // A gone manager hears nothing more.
    manager.reset();
    mediation->OnAdRevenuePaid.Invoke(info);
    EXPECT_EQ(sdk->Events().size(), 1u);
}

TEST_F(AnalyticsSdkManagerTest, ConsentGoesOnOnlyWhenAllThreeValuesAreKnown) {
    auto consent = std::make_shared<Consent>();
    consent->storage = true;
    consent->userData = false;
    // Personalization is still unset, so the update that Setup itself makes must send nothing.
    auto manager = Start(nullptr, consent);
    EXPECT_EQ(sdk->ConsentUpdates(), 0);
    consent->personalization = true;
    // Setting the value does nothing by itself; the signal makes the manager read all three again.
    consent->updated.Invoke();
    ASSERT_EQ(sdk->ConsentUpdates(), 1);
    EXPECT_EQ(sdk->Consent().at(AnalyticsConsentType::AnalyticsStorage), AnalyticsConsentStatus::Granted);
    EXPECT_EQ(sdk->Consent().at(AnalyticsConsentType::AdStorage), AnalyticsConsentStatus::Granted);
    // A known refusal is passed on as Denied and does not block the other consents.
    EXPECT_EQ(sdk->Consent().at(AnalyticsConsentType::AdUserData), AnalyticsConsentStatus::Denied);
    EXPECT_EQ(sdk->Consent().at(AnalyticsConsentType::AdPersonalization), AnalyticsConsentStatus::Granted);
}

TEST_F(AnalyticsSdkManagerTest, AFailedDependencyCheckFailsTheSetUpButEventsStillGo) {
    Engine::Log::LogCapture log;
    // Scripted before Setup, which starts the check.
    sdk->ScriptDependencyStatus(Engine::Sdk::DependencyStatus::Missing);
    auto manager = std::make_shared<AnalyticsSdkManager>();
    manager->SetServices({sdk, qan, nullptr, nullptr, nullptr, mediation});
    auto setup = manager->Setup();
    ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 10));
    // The task completes with false instead of hanging, so whoever awaits the set-up can go on.
    EXPECT_FALSE(setup.Result());
    EXPECT_TRUE(log.Contains("[AnalyticsSdk] Could not resolve all dependencies: "));
    manager->Track("level_win");
    // The failed check leaves the manager available, so the event goes directly to the SDK.
    EXPECT_EQ(Names(), Strings{"level_win"});
}

}  // namespace

namespace {

// The install is tracked when the profile loads, before the bridge's set-up has run.
TEST_F(AnalyticsSdkManagerTest, EventsTrackedBeforeTheSetUpGoOnceTheSdkHasStartedWithinTheirLimit) {
    auto manager = std::make_shared<AnalyticsSdkManager>();
    manager->SetServices({sdk, qan, nullptr,
                          std::make_shared<AnalyticsSdkSettings>(AnalyticsSdkSettings::Mode::Exclude,
                                                                 Strings{}, Strings{"lc_"}),
                          nullptr, mediation});
    manager->Track("install");
    // Excluded by the settings, yet it takes the second of the held places, since the filter runs
    // only when events are forwarded.
    manager->Track("lc_loaded");
    manager->Track("ads_stats", SdkProperties{{"type", std::string("rewarded")}, {"count", std::int32_t{3}}});
    // Three places are taken, so i is also the event's place in the queue. Of the 102 events,
    // level_3 to level_99 fill the remaining 97 places and level_100 to level_104 are dropped.
    for (std::size_t i = 3; i < AnalyticsSdkManager::MAX_HELD + 5; ++i)
        manager->Track("level_" + std::to_string(i));
    EXPECT_TRUE(sdk->Events().empty());
    auto setup = manager->Setup();
    ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 10));

    const auto names = Names();
    // A hundred were held and "lc_loaded" is filtered out, which leaves 99, the last of them
    // level_99.
    ASSERT_EQ(names.size(), AnalyticsSdkManager::MAX_HELD - 1)
        << "the excluded one is filtered at forwarding";
    EXPECT_EQ(names[0], "install");
    EXPECT_EQ(names[1], "ads_stats");
    EXPECT_EQ(names.back(), "level_" + std::to_string(AnalyticsSdkManager::MAX_HELD - 1));
    // "count" was an std::int32_t, a kind that is left out, so holding the event first does not
    // change how its values are treated.
    ASSERT_EQ(sdk->Events()[1].parameters.size(), 1u);
    EXPECT_EQ(sdk->Events()[1].parameters[0].name, "type");
    // After the set-up an event skips the queue, so it comes after all the held ones.
    manager->Track("later");
    EXPECT_EQ(Names().back(), "later");
}

}  // namespace
