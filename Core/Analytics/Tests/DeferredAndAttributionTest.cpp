/*
 * Checks that deferred events are sent by the next start, directly and through the container
 * binding, and that attribution events pass only under a known token. Here a stored event needs no
 * pause call: StoreEvent in one manager is enough for Initialize in the next to send it. The
 * fixture shares one analytics SDK object among all starts, so its event list shows the sum of
 * what they sent. The attribution test stands apart, with its own SDK and no data folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AnalyticsBindings.h"
#include "Core/Analytics/AttributionManager.h"
#include "Core/Analytics/DeferredAnalyticsManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Analytics::DeferredAnalyticsManager;
using Strings = std::vector<std::string>;

// std::get throws std::bad_variant_access for a value that is not a string, so this suits only
// events whose parameters are all text.
Strings Texts(const Engine::Sdk::AnalyticsEvent& event) {
    Strings texts;
    for (const auto& parameter : event.parameters)
        texts.push_back(parameter.name + "=" + std::get<std::string>(parameter.value));
    return texts;
}

class DeferredAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps events stored by one test out of the next one's start.
        Engine::Device::DataFolder::SetPath(Engine::Testing::ScratchFolder() /
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { Engine::Device::DataFolder::ResetPath(); }

    // One start of the app: a new manager over the same data folder.
    std::shared_ptr<DeferredAnalyticsManager> Start() {
        auto qan = std::make_shared<Core::Analytics::QAN>();
        // The SDK has to be in place before Initialize, which already sends what the last run
        // kept.
        qan->SetSdk(sdk);
        auto manager = std::make_shared<DeferredAnalyticsManager>();
        manager->SetAnalytics(qan);
        manager->Initialize();
        return manager;
    }

    std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
};

TEST_F(DeferredAnalyticsTest, KeptEventsAreSentAtTheNextStartUnlessCancelled) {
    auto first = Start();
    Core::Common::Properties exit;
    exit.Add("layout", std::string("Level_3"));
    exit.Add("source", std::string("application"));
    const auto kept = first->StoreEvent("level_exit", exit);
    exit.Add("extra", 1);  // the manager kept its own copy
    const auto cancelled = first->StoreEvent("goals_unfulfilled", {});
    first->CancelEvent(cancelled);
    // A handle that was never given out must change nothing; the kept event still arrives below.
    first->CancelEvent(kept + 100);
    EXPECT_TRUE(sdk->Events().empty()) << "nothing is sent in the run that stored it";

    // `first` is still alive, so the event gets here without help from a destructor.
    auto second = Start();
    ASSERT_EQ(sdk->Events().size(), 1u);
    EXPECT_EQ(sdk->Events()[0].name, "level_exit");
    EXPECT_EQ(Texts(sdk->Events()[0]), (Strings{"layout=Level_3", "source=application"}));
    EXPECT_TRUE(second->Events().empty());

    Start();
    EXPECT_EQ(sdk->Events().size(), 1u) << "a sent event is forgotten";
}

TEST_F(DeferredAnalyticsTest, TheBindingSendsWhatTheLastRunKeptAtStartUp) {
    // The temporary manager is gone at the end of this statement, before the container is built.
    Start()->StoreEvent("level_exit", {});
    auto container = Engine::Container::Container::CreateRoot("Project");
    container->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(sdk);
    container->Bind<Core::Analytics::QAN>().AsSingle();
    Core::Analytics::BindAnalytics(*container);
    // The test itself neither resolves the deferred manager nor calls Initialize, so resolving the
    // roots alone must send the event.
    container->ResolveRoots();
    ASSERT_EQ(sdk->Events().size(), 1u);
    EXPECT_EQ(sdk->Events()[0].name, "level_exit");
    EXPECT_NE(container->Resolve<Core::Analytics::IAttributionManager>(), nullptr);
    container->Teardown();
}

TEST_F(DeferredAnalyticsTest, AnUnreadableFileIsDroppedAndHandlesStayUnique) {
    ASSERT_TRUE(Core::Persistence::Persistence::Save(DeferredAnalyticsManager::FileName, "[{\"Id\":"));
    Engine::Log::LogCapture log;
    auto manager = Start();
    EXPECT_TRUE(log.Contains("[Analytics] Deferred events dropped"));
    EXPECT_TRUE(sdk->Events().empty());
    const auto a = manager->StoreEvent("a", {});
    const auto b = manager->StoreEvent("b", {});
    // Equal handles would let a cancel of one event hit the other.
    EXPECT_NE(a, b);
}

TEST(AttributionManagerTest, SendsOnlyKnownNamesUnderTheirTokenOnceStarted) {
    auto sdk = std::make_shared<Engine::Sdk::AttributionSdk>();
    Core::Analytics::AttributionManager manager;
    manager.SetSdk(sdk);
    manager.SetTokens({{"level_12", "tok12"}});
    // This early call is not saved up either: after the start the list holds one event, from the
    // second call, not two.
    manager.Track("level_12");
    EXPECT_TRUE(sdk->TrackedEvents().empty()) << "the SDK has not started";

    Engine::Sdk::AttributionConfig config;
    config.appToken = "app";
    sdk->InitSdk(config);
    Core::Common::Properties parameters;
    parameters.Add("level", 12);
    manager.Track("level_12", parameters);
    // No token is set for this name, so nothing is added.
    manager.Track("level_13");
    ASSERT_EQ(sdk->TrackedEvents().size(), 1u);
    EXPECT_EQ(sdk->TrackedEvents()[0].token, "tok12");
    ASSERT_EQ(sdk->TrackedEvents()[0].callbackParameters.size(), 1u);
    // The integer 12 is passed on as text.
    EXPECT_EQ(sdk->TrackedEvents()[0].callbackParameters[0].second, "12");
}

}  // namespace
