/*
 * Checks the two conditions under which AttributionManager passes an event on, a started SDK and a
 * token for the name, by reading back what the SDK object recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AttributionManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

TEST(AttributionManagerTest, SendsOnlyKnownNamesUnderTheirTokenOnceStarted) {
    auto sdk = std::make_shared<Engine::Sdk::AttributionSdk>();
    Core::Analytics::AttributionManager manager;
    manager.SetSdk(sdk);
    manager.SetTokens({{"level_12", "tok12"}});
    // This call must be dropped, not kept for later: were it sent after the start, the count of
    // one below would be two.
    manager.Track("level_12");
    EXPECT_TRUE(sdk->TrackedEvents().empty()) << "the SDK has not started";

    Engine::Sdk::AttributionConfig config;
    config.appToken = "app";
    sdk->InitSdk(config);
    Core::Common::Properties parameters;
    parameters.Add("level", 12);
    manager.Track("level_12", parameters);
    manager.Track("level_13");
    // The single entry also shows that level_13, which has no token, was left out. ASSERT stops
    // the test here, since the lines below index the first element.
    ASSERT_EQ(sdk->TrackedEvents().size(), 1u);
    EXPECT_EQ(sdk->TrackedEvents()[0].token, "tok12");
    ASSERT_EQ(sdk->TrackedEvents()[0].callbackParameters.size(), 1u);
    EXPECT_EQ(sdk->TrackedEvents()[0].callbackParameters[0].second, "12");
}

}  // namespace
