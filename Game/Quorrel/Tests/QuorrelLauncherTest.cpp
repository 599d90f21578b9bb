/*
 * Checks when the live-ops manager asks for a manifest, using a fake HTTP client that holds
 * requests until the test answers them. SetUp wires the real manager, installer and launcher to
 * that client, a scratch data folder and a forced network state. The tests then send
 * ContentEvent::COMPLETED through the dispatcher, as the game would, and count the recorded URLs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Core/Events/EventLayer.h"
#include "Core/Interface/Content/ContentEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/Manifest.h"
#include "Core/Quorrel/QuorrelInstaller.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Net/IHttpClient.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Quorrel/QuorrelLauncher.h"

using Core::Interface::Content::ContentEvent;
using Core::Quorrel::QuorrelManager;

namespace {

// Answers every manifest request with the same manifest when told to.
class ManifestClient : public Engine::Net::IHttpClient {
public:
    // Records the URL and keeps the callback, so a request stays in flight until AnswerAll; this
    // lets a test look at the loading state in between.
    Engine::Net::HttpHandle Send(Engine::Net::HttpRequest request, Engine::Net::HttpCallback done) override {
        urls.push_back(request.url);
        pending.push_back(std::move(done));
        return {};
    }
    bool Cancel(std::uint64_t) override { return false; }
    // Ignores the id: any request counts as pending while at least one callback is waiting.
    bool IsPending(std::uint64_t) const override { return !pending.empty(); }
    void AnswerAll() {
        // The callbacks are moved out first because one of them may call Send, which appends to
        // the pending list. Such a request waits for the next AnswerAll instead of disturbing this
        // loop.
        auto answers = std::move(pending);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pending.clear();
        for (auto& done : answers) {
            Engine::Net::HttpResult result;
            result.kind = Engine::Net::HttpResultKind::Success;
            result.statusCode = 200;
            result.text =
                R"({"campaigns": [{"id": "bp", "type": "Battlepass", "bundleId": "bp", "generation": 1}]})";
            done(std::move(result));
        }
    }
    std::vector<std::string> urls;
    std::vector<Engine::Net::HttpCallback> pending;
};

// A profile that keeps nothing: each read makes a fresh record.
class Profile : public Core::Testing::MemoryProfile {
public:
    std::string UserSeed() override { return ""; }

protected:
    std::shared_ptr<Core::Interface::Profile::ProfileRecord> GetRecord(const std::type_info&,
                                                                       RecordFactory make) override {
        return make();
    }
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes what an earlier run saved, so that no old cached manifest can reach the manager.
        std::filesystem::remove_all(folder);
        Engine::Device::DataFolder::SetPath(folder);
        // Fixes the reachability, so the result does not depend on the machine's own network.
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        // The service wraps the fake client, which the fixture also holds to read the URLs and
        // give the answers.
        root->Bind<Core::Quorrel::RequestService>().FromInstance(
            std::make_shared<Core::Quorrel::RequestService>(client));
        dispatcher = Core::Events::AttachEventLayer(*root);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(std::make_shared<Profile>());
        auto config = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{
                {"Quorrel", "https://liveops.example.com", "https://stage.example.com"}},
            std::vector<Core::Quorrel::DomainConfig>{}, std::make_shared<Engine::Prefs::Preferences>(folder));
        root->Bind<Core::Quorrel::ServerConfig>().FromInstance(config);
        root->Install<Core::Setup::SetupInstaller>();
        Core::Quorrel::QuorrelInstaller installer(false);  // a player's build: production servers
        installer.AddLauncher<Game::Quorrel::QuorrelLauncher>();
        root->Install(installer);
        // Comes after all the bindings, since the objects created here look up their dependencies
        // in the container.
        root->ResolveRoots();
        manager = root->Resolve<QuorrelManager>();
    }
    void TearDown() override {
        // The container goes first, while the network override and the scratch folder still apply;
        // only then are the global settings restored.
        root->Teardown();
        Engine::Device::Network::SetOverride(std::nullopt);
        Engine::Device::DataFolder::ResetPath();
    }

    Engine::Runtime::TestLoop loop;
    // Named after the running test, so each test has its own folder.
    const std::filesystem::path folder =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<ManifestClient> client = std::make_shared<ManifestClient>();
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<QuorrelManager> manager;
};

}  // namespace

TEST_F(LauncherTest, ACompletedContentLoadsTheManifestAtOnceDespiteTheSpacing) {
    auto setup = manager->Setup();
    // Setup sends its request without a loop step, so the count is already 1 here.
    ASSERT_EQ(client->urls.size(), 1u);
    EXPECT_EQ(client->urls[0], "https://liveops.example.com/manifest?environment=production");
    client->AnswerAll();
    ASSERT_EQ(manager->Manifest()->GetLoadableCampaigns().size(), 1u);
    loop.StepFrames(30);
    // Only 30 frames after the first load, this push falls within the spacing and is deferred.
    manager->Push();
    EXPECT_TRUE(manager->HasDeferredLoad()) << "an ordinary push keeps the spacing";

    // A campaign's content completes.
    dispatcher->Dispatch(ContentEvent(ContentEvent::COMPLETED, nullptr));
    // The count goes from 1 to 2 right after the dispatch with no frame stepped, so the event
    // itself caused the request, not the deferred load coming due.
    EXPECT_EQ(client->urls.size(), 2u);
    EXPECT_TRUE(manager->IsLoading());
    client->AnswerAll();
    // The forced load also settles the deferred one; the earlier push is no longer waiting.
    EXPECT_FALSE(manager->HasDeferredLoad());
    // Setup's result is read only after its frames have been stepped.
    loop.StepFrames(QuorrelManager::SetupFrames);
    EXPECT_TRUE(setup.IsCompleted() && setup.Result());
}

TEST_F(LauncherTest, WithoutANetworkTheGameRunsOnTheCachedManifest) {
    // Replaces the reachable state from SetUp before the manager's Setup runs.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    // Saved under the manager's own file name before Setup, which has no other source for the
    // campaign while offline.
    ASSERT_TRUE(Core::Persistence::Persistence::Save(
        QuorrelManager::FILENAME,
        R"({"campaigns": [{"id": "bp", "type": "Battlepass", "bundleId": "bp", "generation": 1}]})"));
    auto setup = manager->Setup();
    loop.StepFrames(QuorrelManager::SetupFrames);
    // Being offline is not a failure: Setup still finishes with a true result.
    EXPECT_TRUE(setup.IsCompleted() && setup.Result());
    ASSERT_EQ(manager->Manifest()->GetLoadableCampaigns().size(), 1u);
    // Even a forced push sends nothing without a network; the 60 frames would show a request made
    // late.
    dispatcher->Dispatch(ContentEvent(ContentEvent::COMPLETED, nullptr));
    loop.StepFrames(60);
    EXPECT_TRUE(client->urls.empty());
}
