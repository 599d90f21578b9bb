#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Engine/Log/LogCapture.h"
#include "LiveOpsHarness.h"

using namespace LiveOps;
using Core::Events::ApplicationEventSignal;
using Core::Events::ManifestEventSignal;
using Core::Quorrel::QuorrelManager;
using Core::RemoteConfig::RemoteConfigEvent;
using std::chrono::seconds;

namespace {

constexpr const char* Cached =
    R"({"campaigns":[{"id":"c1","bundleId":"lc1","distribution":{"type":"dated","from":10}}],)"
    R"("abtests":[{"id":"t1","cohort":"a"}],"parameters":{"Limit":5}})";

class ClientTest : public LiveOpsTest {
protected:
    void Resume() { dispatcher->Dispatch(Core::Events::SignalEvent(ApplicationEventSignal::RESUME)); }
    // Runs whole-second frames, at most `seconds` of them, until the manager sends the next
    // manifest request; then waits on the network (a wall-clock bound, not frames) until the
    // service has seen `count` requests and the load has ended. False when either ran out.
    bool RunUntilLoads(int count, double seconds) {
        for (double t = 0; t < seconds && !manager->IsLoading() && service.Count("/manifest") < count;
             t += 1) {
            client->Wait(20);
            Frame(1.f);
        }
        return Await([&] { return service.Count("/manifest") >= count; }) && AwaitLoad();
    }
};

}  // namespace

TEST_F(ClientTest, TheCachedManifestIsInForceDuringSetupWhichSucceedsTenFramesLaterWithoutNetwork) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    StoreManifest(Cached);
    Make(service.Url());

    Start();
    // Announced inside the set-up call, before any frame or network answer; remote
    // configuration re-announces it and reads it at once.
    EXPECT_EQ(recorder->seen,
              (std::vector<std::string>{ManifestEventSignal::UPDATE, RemoteConfigEvent::UPDATE}));
    EXPECT_EQ(repository->Get("Limit", 0), 5);
    EXPECT_EQ(manager->Manifest()->GetLoadableCampaigns().front()->Content(), "lc1");

    for (int frame = 1; frame < QuorrelManager::SetupFrames; ++frame) {
        Frame();
        EXPECT_FALSE(setup.IsCompleted()) << frame;
    }
    Frame();
    ASSERT_TRUE(setup.IsCompleted());
    EXPECT_TRUE(setup.Result());
    EXPECT_TRUE(manager->IsActive());
    // No network: nothing was sent and the next trigger tries again.
    EXPECT_TRUE(service.Hits().empty());
    EXPECT_EQ(manager->LastUpdate(), 0);
}

TEST_F(ClientTest, WithoutALiveOpsServerTheClientStaysInactiveServingTheCachedManifest) {
    StoreManifest(Cached);
    Make(std::nullopt);
    Start();
    Run(700);
    EXPECT_TRUE(setup.IsCompleted() && setup.Result());
    EXPECT_FALSE(manager->IsActive());
    EXPECT_EQ(repository->Get("Limit", 0), 5);
    EXPECT_TRUE(service.Hits().empty());
}

TEST_F(ClientTest, AnUnreadableCacheLeavesTheEmptyManifestAndTheSetupStillSucceeds) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    StoreManifest(R"({"campaigns": 5})");
    Engine::Log::LogCapture log;
    Make(service.Url());
    Start();
    loop.StepFrames(QuorrelManager::SetupFrames);
    EXPECT_TRUE(setup.IsCompleted() && setup.Result());
    EXPECT_TRUE(log.Contains("[Quorrel] Manifest reading failure: "));
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_EQ(manager->Manifest()->LoadableCampaigns(), nullptr);
}

TEST_F(ClientTest, TheManifestRequestNamesTheEnvironmentAndCarriesThePlayerInOrder) {
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));

    const Hit hit = service.Hits().front();
    EXPECT_EQ(hit.method, "POST");
    EXPECT_EQ(hit.target, "/manifest?environment=production");
    EXPECT_EQ(hit.contentType, "application/json");
    const auto body = nlohmann::ordered_json::parse(hit.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "platform", "version", "timestamp",
                                              "useClientTimeAsServer", "parameters"}));
    EXPECT_EQ(body["user_id"], "player-7");
    EXPECT_EQ(body["platform"], "Android");
    EXPECT_EQ(body["useClientTimeAsServer"], "false");
    EXPECT_EQ(body["timestamp"], StartSeconds);
    EXPECT_EQ(body["parameters"].dump(), R"({"level":"12","payer":null})");
    // Compact, as every request body.
    EXPECT_EQ(hit.body, body.dump());
}

TEST_F(ClientTest, LoadsAtOnceThenEveryTenMinutesOfRunningTime) {
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));

    Run(590);  // 10 minutes of frames since the set-up are not over yet
    EXPECT_EQ(service.Count("/manifest"), 1);
    ASSERT_TRUE(RunUntilLoads(2, 15));

    // Frames that do not run do not count: a frozen time scale holds the loop.
    Engine::Runtime::Time::SetTimeScale(0.f);
    Run(1200);
    EXPECT_EQ(service.Count("/manifest"), 2);
    Engine::Runtime::Time::SetTimeScale(1.f);
    ASSERT_TRUE(RunUntilLoads(3, 605));
}

TEST_F(ClientTest, AResumeInsideTheSpacingIsDeferredOnceToItsEnd) {
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));
    const std::int64_t first = manager->LastUpdate();

    Run(120, 1.f);
    Resume();
    EXPECT_TRUE(manager->HasDeferredLoad());
    Run(60, 1.f);
    Resume();  // a second request inside the window schedules nothing more
    Run(110, 1.f);
    EXPECT_EQ(service.Count("/manifest"), 1);
    ASSERT_TRUE(RunUntilLoads(2, 20));
    // The deferred load started at the end of the 5 minutes after the first one.
    const std::int64_t spacing = manager->LastUpdate() - first;
    EXPECT_GE(spacing, QuorrelManager::TIMEOUT);
    EXPECT_LE(spacing, QuorrelManager::TIMEOUT + 2000);
    EXPECT_FALSE(manager->HasDeferredLoad());
    Run(60, 1.f);
    EXPECT_EQ(service.Count("/manifest"), 2);

    // Six minutes after the last start a resume loads at once. The ten-minute loop is held
    // meanwhile (a frozen time scale), so that its own load cannot come first.
    Engine::Runtime::Time::SetTimeScale(0.f);
    Run(300, 1.f);
    EXPECT_EQ(service.Count("/manifest"), 2);
    Resume();
    EXPECT_TRUE(manager->IsLoading());
    Engine::Runtime::Time::SetTimeScale(1.f);
    ASSERT_TRUE(AwaitLoad());
    EXPECT_EQ(service.Count("/manifest"), 3);
}

TEST_F(ClientTest, AClockJumpLoadsAtOnceButATimelapseMovesOnlyTheSpacing) {
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));
    Run(60, 1.f);

    // The device clock moved back two minutes: a load at once, whatever the spacing.
    clock->Advance(-std::chrono::duration_cast<Core::Common::TimeSpan>(seconds(120)));
    Frame();
    EXPECT_TRUE(manager->IsLoading());
    ASSERT_TRUE(AwaitLoad());
    EXPECT_EQ(service.Count("/manifest"), 2);

    // An hour of time-lapse forward does not trip the clock test, but the next push finds the
    // spacing over.
    Core::Common::TimeMachine::SetTimelapse(3600);
    Frame();
    EXPECT_FALSE(manager->IsLoading());
    Resume();
    EXPECT_TRUE(manager->IsLoading());
    ASSERT_TRUE(AwaitLoad());
    EXPECT_EQ(service.Count("/manifest"), 3);
}

TEST_F(ClientTest, ATimelapseMovedBackDefersTheNextLoadByNoMoreThanTheSpacing) {
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));

    // Three days back: "now - last start" is hugely negative, so the window's end lies days
    // ahead; the wait is bounded by the 5 minutes instead.
    Core::Common::TimeMachine::SetTimelapse(-3 * 86400);
    Run(10, 1.f);
    Resume();
    ASSERT_TRUE(manager->HasDeferredLoad());
    ASSERT_TRUE(RunUntilLoads(2, QuorrelManager::TIMEOUT / 1000 + 5));
}

TEST_F(ClientTest, ALoadedManifestIsStoredReadBackAndAnnouncedBeforeRemoteConfiguration) {
    StoreManifest(Cached);
    service.Reply(200,
                  R"({"cdn": "https://cdn.example.com/v2", "parameters": {"Limit": 9, "token": "s3cr3t"}})");
    Engine::Log::LogCapture log;
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));

    EXPECT_EQ(recorder->seen,
              (std::vector<std::string>{ManifestEventSignal::UPDATE, RemoteConfigEvent::UPDATE,
                                        ManifestEventSignal::UPDATE, RemoteConfigEvent::UPDATE}));
    EXPECT_EQ(repository->Get("Limit", 0), 9);
    // Only "parameters" came: the cached campaigns and tests stay, also in the file.
    const auto stored = nlohmann::ordered_json::parse(StoredManifest().value());
    EXPECT_EQ(stored["campaigns"][0]["bundleId"], "lc1");
    EXPECT_EQ(stored["abtests"][0]["id"], "t1");
    EXPECT_EQ(stored["parameters"]["Limit"], 9);
    // Content locations now point at the manifest's content server.
    EXPECT_EQ(Core::Common::AssetSystemToolkit::MAPPING(),
              (std::vector<std::pair<std::string, std::string>>{{"$CDN_LC$", "https://cdn.example.com/v2"},
                                                                {"$CDN_EC$", "https://cdn.example.com/v2"}}));
    // The answer is logged with its secrets masked.
    EXPECT_TRUE(log.Contains("[Quorrel] Manifest loading success:\n"));
    EXPECT_FALSE(log.Contains("s3cr3t"));
}

TEST_F(ClientTest, AnAnswerThatFailsValidationLeavesTheFileAndTheManifest) {
    StoreManifest(Cached);
    service.Reply(200, R"({"cdn": "https://cdn.example.com/v2"})");
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));
    EXPECT_EQ(StoredManifest(), Cached);
    EXPECT_EQ(recorder->Count(ManifestEventSignal::UPDATE), 1);
    EXPECT_EQ(repository->Get("Limit", 0), 5);
}

TEST_F(ClientTest, AContentServerThatIsNoWebAddressIsRefused) {
    Engine::Log::LogCapture log;
    for (const char* cdn : {"/etc", "file:///etc", "../../outside", "ftp://cdn.example.com"}) {
        Core::Common::AssetSystemToolkit::ResetMapping();
        nlohmann::ordered_json manifest = {{"cdn", cdn}, {"parameters", {{"Limit", 1}}}};
        StoreManifest(manifest.dump());
        if (!this->manager) Make(service.Url());
        manager->Process();
        EXPECT_TRUE(Core::Common::AssetSystemToolkit::MAPPING().empty()) << cdn;
        EXPECT_EQ(repository->Get("Limit", 0), 1) << "the rest of the manifest is in force";
    }
    EXPECT_EQ(log.Count("[Quorrel] Content server refused: "), 4);
}

TEST_F(ClientTest, OneLoadAtATimeAndAFinishedLoadCancelsTheDeferredOne) {
    // Each of the first two answers waits at its own gate.
    auto gates = std::make_shared<std::vector<std::shared_ptr<Gate>>>(
        std::vector<std::shared_ptr<Gate>>{std::make_shared<Gate>(), std::make_shared<Gate>()});
    auto answered = std::make_shared<std::atomic<int>>(0);
    service.SetAnswer([gates, answered](const httplib::Request&, httplib::Response& response) {
        const int index = (*answered)++;
        if (index < 2) (*gates)[index]->WaitAtMost(seconds(5));
        response.set_content(R"({"parameters": {}})", "application/json");
    });
    Make(service.Url());
    Start();
    ASSERT_TRUE(Await([&] { return service.Count("/manifest") == 1; }));

    // A push inside the spacing while the load runs schedules a deferral, which the end of
    // that load cancels.
    Run(60, 1.f);
    Resume();
    ASSERT_TRUE(manager->HasDeferredLoad());
    (*gates)[0]->Open();
    ASSERT_TRUE(AwaitLoad());
    EXPECT_FALSE(manager->HasDeferredLoad());
    Run(300, 1.f);
    EXPECT_EQ(service.Count("/manifest"), 1);

    // A forced push while a load is in flight starts no second one; the next push after it
    // loads at once.
    manager->ForcePush();
    ASSERT_TRUE(Await([&] { return service.Count("/manifest") == 2; }));
    manager->ForcePush();
    (*gates)[1]->Open();
    ASSERT_TRUE(AwaitLoad());
    EXPECT_EQ(service.Count("/manifest"), 2);
    Resume();
    EXPECT_TRUE(manager->IsLoading());
    ASSERT_TRUE(AwaitLoad());
    EXPECT_EQ(service.Count("/manifest"), 3);
}

TEST_F(ClientTest, FlushStopsLoadingAndRestartWritesAnEmptyManifestUnannounced) {
    StoreManifest(Cached);
    Make(service.Url());
    Start();
    ASSERT_TRUE(RunUntilLoads(1, 5));

    dispatcher->Dispatch(Core::Events::SignalEvent(ApplicationEventSignal::FLUSH));
    EXPECT_FALSE(manager->IsActive());
    manager->ForcePush();
    Run(1300);
    EXPECT_EQ(service.Count("/manifest"), 1);
    // The answer "{}" carries no section: the cached manifest stayed.
    EXPECT_EQ(repository->Get("Limit", 0), 5);

    const auto before = recorder->seen.size();
    dispatcher->Dispatch(Core::Events::SignalEvent(ApplicationEventSignal::RESTART));
    EXPECT_EQ(StoredManifest(), "{}");
    EXPECT_EQ(manager->Manifest()->Parameters(), nullptr);
    EXPECT_EQ(recorder->seen.size(), before);
}

TEST_F(ClientTest, TheCacheIsIndentedOnlyWhileTheDebugFlagIsOn) {
    Core::Quorrel::Manifest manifest;
    manifest.InsertLoadableCampaign(std::make_shared<Core::Quorrel::Campaign>());
    ASSERT_TRUE(QuorrelManager::Persist(manifest));
    EXPECT_EQ(StoredManifest(), R"({"campaigns":[{"generation":0,"version":0,"status":"ACTIVE"}]})");
    Core::Common::Constants::SetDebug(true);
    ASSERT_TRUE(QuorrelManager::Persist(manifest));
    Core::Common::Constants::SetDebug(false);
    EXPECT_NE(StoredManifest()->find("\n  \"campaigns\": ["), std::string::npos);
}
