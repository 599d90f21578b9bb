/*
 * Tests the settings on their own, and the manager against a scripted SDK, a memory profile and a
 * test loop. The fixture passes the services in SetUp, Start runs Setup to its end, and Settle
 * alternates frames and late ticks until the queue stays empty. The tests then raise SDK callbacks
 * or call the manager, and check the profile, the tracked events, the analytics events or the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Attribution/AttributionManager.h"
#include "Core/Attribution/AttributionProfile.h"
#include "Core/Common/Device/Device.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AttributionSdk.h"

namespace {

using Core::Attribution::AttributionManager;
using Core::Attribution::AttributionProfile;
using Core::Attribution::AttributionSettings;
using Engine::Sdk::Attribution;
using Strings = std::vector<std::string>;
constexpr auto Timeout = std::chrono::seconds(10);

// Each entry serves a case: Android appears twice, "secret" has a token but is not listed, and
// "tutorial_complete" is listed without a token.
std::shared_ptr<AttributionSettings> Settings() {
    return AttributionSettings::FromJson(R"({
        "_configs": [{"_platform": "iOS", "_appToken": "ios"},
                     {"_platform": "Android", "_appToken": "app", "_eventTokens": [
                        {"_event": "level_10", "_token": "tok10"}, {"_event": "secret", "_token": "tokS"}]},
                     {"_platform": "Android", "_appToken": "second"}],
        "_events": ["level_10", "tutorial_complete"]})");
}

class AttributionManagerTest : public ::testing::Test {
protected:
    // SetServices replaces Inject, so no container is needed. Start is left to the tests, which
    // can first check the manager before Setup or script other answers.
    void SetUp() override {
        sdk->ScriptDeviceId("dev-0123456789");
        sdk->ScriptAdvertisingId("adv-0123456789");
        manager->SetServices({sdk, settings, profiles, qan});
    }
    void Start() {
        auto setup = manager->Setup();
        ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 10));
        ASSERT_TRUE(setup.Result());
        // Null until here, so a test may use profile only after Start.
        profile = profiles->Get<AttributionProfile>();
    }
    // Frames with a late tick until nothing was queued for a few frames (answers of the
    // main-thread mode arrive a frame after their query).
    void Settle() {
        int idle = 0;
        for (int i = 0; i < 200 && idle < 3; ++i) {
            ASSERT_TRUE(sdk->AwaitWorkers(Timeout));
            loop.StepFrames(1);
            ASSERT_TRUE(sdk->AwaitWorkers(Timeout));
            // Counted before the tick: a frame that still has a command to handle resets the count
            // to 0, because handling it may ask the SDK again. Three empty frames in a row end the
            // loop, and 200 frames are the limit.
            idle = manager->PendingCommands() == 0 ? idle + 1 : 0;
            manager->LateTick();
        }
        ASSERT_EQ(idle, 3) << "commands never ran out";
    }
    Strings Logged() const {
        Strings names;
        for (const auto& event : logged.Events()) names.push_back(event.name);
        return names;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Sdk::AttributionSdk> sdk = std::make_shared<Engine::Sdk::AttributionSdk>();
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    // Must stay below qan, as members are initialized in the order of their declaration.
    Core::Analytics::Testing::LoggedEvents logged{qan};
    std::shared_ptr<AttributionSettings> settings = Settings();
    std::shared_ptr<Core::Testing::MemoryProfile> profiles = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<AttributionManager> manager = std::make_shared<AttributionManager>();
    std::shared_ptr<AttributionProfile> profile;
};

TEST(AttributionSettingsTest, FirstConfigOfThePlatformAndOnlyListedEvents) {
    const auto settings = Settings();
    const auto android = settings->TryGet("Android");
    ASSERT_TRUE(android);
    // The second Android config, with the token "second", is not reached.
    EXPECT_EQ(android->AppToken, "app");
    EXPECT_EQ(android->EventTokens.at("level_10"), "tok10");
    EXPECT_FALSE(settings->TryGet("android")) << "platform names are compared exactly";
    EXPECT_FALSE(settings->TryGet("WSAPlayer"));
    EXPECT_TRUE(settings->EventExists("tutorial_complete"));
    EXPECT_FALSE(settings->EventExists("secret"));
    EXPECT_THROW(AttributionSettings::FromJson(R"({"_configs": [{"_platform": "iOS", "_eventTokens": [
                     {"_event": "a", "_token": "1"}, {"_event": "a", "_token": "2"}]}]})"),
                 std::exception);
}

TEST_F(AttributionManagerTest, ForwardsOnlyListedEventsUnderTheirTokenOrTheirName) {
    manager->Track("level_10");
    EXPECT_TRUE(sdk->TrackedEvents().empty()) << "not set up";
    Start();
    Core::Common::Properties parameters;
    parameters.Add("level", 10);
    // An entry without a value, which must not turn up among the callback parameters.
    static_cast<Core::Common::Properties::Base&>(parameters).Add("gone", std::optional<std::string>());
    manager->Track("level_10", parameters);
    manager->Track("secret");
    manager->Track("tutorial_complete");
    // Of the three calls since Start only two arrive: "secret" is dropped although Android has a
    // token for it.
    ASSERT_EQ(sdk->TrackedEvents().size(), 2u);
    EXPECT_EQ(sdk->TrackedEvents()[0].token, "tok10");
    EXPECT_EQ(sdk->TrackedEvents()[0].callbackParameters.front(),
              (std::pair<std::string, std::string>{"level", "10"}));
    for (const auto& [name, value] : sdk->TrackedEvents()[0].callbackParameters) EXPECT_NE(name, "gone");
    EXPECT_EQ(sdk->TrackedEvents()[1].token, "tutorial_complete");
    EXPECT_EQ(sdk->Config().appToken, "app");
}

TEST_F(AttributionManagerTest, WorkerCallbacksAreHandledOnePerLateTickInArrivalOrder) {
    sdk->SetWorkerThreadCallbacks(true);
    Start();
    ASSERT_TRUE(sdk->AwaitWorkers(Timeout));
    // Drains the start-up commands, so that the five attributions raised next are at the front of
    // the queue.
    Settle();
    sdk->Raise([config = &sdk->Config()] {
        for (int i = 1; i <= 5; ++i) {
            Attribution attribution;
            attribution.network = "n" + std::to_string(i);
            config->attributionChanged(attribution);
        }
    });
    ASSERT_TRUE(sdk->AwaitWorkers(Timeout));
    // One tick handles one command: after the first the network is "n1", although "n5" is already
    // queued. Commands added while handling would land behind these five.
    for (int i = 1; i <= 5; ++i) {
        manager->LateTick();
        EXPECT_EQ(profile->Network(), "n" + std::to_string(i));
    }
}

TEST_F(AttributionManagerTest, CallbacksAfterTheManagerIsGoneOnlyQueue) {
    sdk->SetWorkerThreadCallbacks(true);
    Start();
    ASSERT_TRUE(sdk->AwaitWorkers(Timeout));
    // The callbacks in the SDK's config share ownership of the queue, so the push below still has
    // a live target. Nothing handles it any more; the test only needs the worker to finish.
    manager.reset();
    sdk->Raise([config = &sdk->Config()] { config->sessionSuccess({}); });
    EXPECT_TRUE(sdk->AwaitWorkers(Timeout));
}

TEST_F(AttributionManagerTest, AnEmptyAttributionIsOrganicAndLogsNoEvent) {
    Start();
    Settle();
    // Start-up may have logged events of its own, which would spoil the check for none below.
    logged.ClearEvents();
    manager->LateTick();
    sdk->Raise([config = &sdk->Config()] { config->attributionChanged(std::nullopt); });
    loop.StepFrames(1);
    manager->LateTick();
    EXPECT_EQ(profile->Network(), "Organic");
    EXPECT_EQ(profile->Campaign(), "None");
    // The fallbacks are stored and set as properties, but with no result there is no "attribution"
    // event.
    EXPECT_EQ(profile->Parameters().size(), 2u);
    EXPECT_TRUE(Logged().empty());

    Attribution paid;
    paid.network = "net";
    paid.campaign = "  ";
    paid.costAmount = 0.5;
    sdk->SimulateAttributionChange(paid);
    Settle();
    EXPECT_EQ(profile->Network(), "net");
    EXPECT_EQ(profile->Campaign(), "None") << "a blank campaign";
    ASSERT_EQ(Logged(), Strings{"attribution"});
    Strings names;
    const auto first = logged.Events()[0];
    for (const auto& parameter : first.parameters) names.push_back(parameter.name);
    // Missing fields leave no parameter behind. The campaign is still there because the event
    // takes the SDK's blank text, while the profile got "None".
    EXPECT_EQ(names, (Strings{"network", "campaign", "cost_amount"}));
}

TEST_F(AttributionManagerTest, IdsAreStoredMaskedInTheLogAndReportedAgainAfterARestart) {
    Engine::Log::LogCapture log;
    Start();
    Settle();
    EXPECT_EQ(profile->AttributionID(), "dev-0123456789");
    EXPECT_EQ(profile->AdvertID(), "adv-0123456789");
    EXPECT_EQ(Core::Common::Device::AttributionID(), "dev-0123456789");
    // The full ids must not appear in any captured line, though the change itself is logged.
    EXPECT_EQ(log.Count("dev-0123456789"), 0);
    EXPECT_EQ(log.Count("adv-0123456789"), 0);
    EXPECT_GT(log.Count("[Attribution] Attribution id: old"), 0);

    manager->OnRestart();
    EXPECT_EQ(profile->AttributionID(), "");
    EXPECT_EQ(profile->AdvertID(), "");
    log.Clear();
    // OnRestart sends no query itself, so the first command to appear is the delayed update.
    ASSERT_TRUE(loop.StepUntil([&] { return manager->PendingCommands() > 0; }, 60 * 11));
    Settle();
    EXPECT_EQ(profile->AttributionID(), "dev-0123456789");
    EXPECT_EQ(profile->AdvertID(), "adv-0123456789");
    // Exactly one change: once it is handled, the stored id equals the SDK's answer and later
    // queries queue nothing.
    EXPECT_EQ(log.Count("[Attribution] Advertising id: old"), 1);
}

TEST_F(AttributionManagerTest, ASessionSuccessAsksForTheAttributionOnlyWhileItIsUnknown) {
    Start();
    Settle();
    // The first round keeps the network and campaign stored during start-up, so no query is sent.
    // The second empties both, as either one alone would still block the query, and the answer
    // logs one event.
    for (const bool known : {true, false}) {
        if (!known) {
            profile->SetNetwork("");
            profile->SetCampaign("");
        }
        logged.ClearEvents();
        sdk->Raise([config = &sdk->Config()] { config->sessionSuccess({}); });
        Settle();
        EXPECT_EQ(Logged(), known ? Strings{} : Strings{"attribution"}) << known;
    }
}

TEST_F(AttributionManagerTest, ABlankIdFromTheSdkIsNotTaken) {
    // Replaces the answer scripted in SetUp before Start, so the first query already returns
    // blanks.
    sdk->ScriptAdvertisingId("   ");
    Start();
    Settle();
    // The callback drops the blank answer, so the profile keeps its initial empty text, while the
    // device id takes its own path and is stored.
    EXPECT_EQ(profile->AdvertID(), "");
    EXPECT_EQ(profile->AttributionID(), "dev-0123456789");
}

}  // namespace
