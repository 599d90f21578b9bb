/*
 * Drives a content manager through whole campaign lives, from a manifest over download and model
 * creation to activation, completion and disposal, with a real loader and a loopback server. A
 * test hands over campaigns with Apply, steps the loop until a state is reached, and compares the
 * model events that the Recorder wrote down. Update starts the work and the loop carries it on, so
 * log lines written during Update can be checked at once, while models and events need StepUntil.
 * The container owns manager and recorder, and the event layer links them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/Cache/CacheManager.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Content/ContentEvent.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/ExportedContent/ContentLoader.h"
#include "Game/ExportedContent/ContentManager.h"
#include "Game/ExportedContent/ContentSettings.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"
#include "Game/ExportedContent/Tests/ContentServer.h"

namespace Game::ExportedContent {
namespace {

using Core::Interface::Content::ContentEvent;
using Core::Quorrel::QuorrelStatus;
using Testing::CatalogText;
using Testing::ContentServer;

class TestLoader final : public ContentLoader {
public:
    std::string Type() const override { return "LC"; }
    std::string Root() const override { return "LoadableContent"; }
    void Track(const std::string&, const Core::Quorrel::Campaign&) override {}
};

// Keeps everything the base class asks for in public members, so a test can change settings,
// campaigns or profile between two updates.
class TestManager final : public ContentManager {
public:
    // Supports the type "Test" in generation 1. The supertype "TestRecord" followed by "Profile"
    // gives "TestRecordProfile", the list class that RegisterTestTypes registers.
    ContentSettings settings{{ContentConfiguration("TestRecord", "Test", 1)}};
    std::shared_ptr<TestLoader> loader = std::make_shared<TestLoader>();
    std::vector<CampaignPtr> campaigns;
    std::shared_ptr<Testing::TestContentProfile> profile = std::make_shared<Testing::TestContentProfile>();

protected:
    const ContentSettings& Settings() const override { return settings; }
    std::shared_ptr<ContentLoader> Loader() const override { return loader; }
    std::vector<CampaignPtr> Campaigns() const override { return campaigns; }
    void TrackStep(const std::string&, const Core::Quorrel::Campaign&) override {}
    void Log(const std::string& message) const override { Engine::Log::Info("[T] " + message); }
    void LogWarning(const std::string& message) const override { Engine::Log::Warning("[T] " + message); }
    std::shared_ptr<ContentRecord> FindRecord(const std::string& type, const std::string& id) override {
        auto list = profile->Get(type);
        return list ? list->Get(id) : nullptr;
    }
    bool AddRecord(const std::string& type, std::shared_ptr<ContentRecord> record) override {
        auto list = profile->Fetch(type);
        return list && list->Add(std::move(record));
    }
    void CleanProfile() override { profile->Clean(); }
};

// Writes down every content event with the model's id; may act on one.
class Recorder final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Recorder> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& table) {
        table.On(ContentEvent::ACTIVATED, &Recorder::On);
        table.On(ContentEvent::COMPLETED, &Recorder::On);
        table.On(ContentEvent::DESTROYED, &Recorder::On);
    }
    // The entry is written before the callback runs, so a callback that triggers further events
    // can't put them ahead of the one being handled.
    void On(ContentEvent& event) {
        events.push_back(event.Type() + " " + event.Model()->ID());
        if (onEvent) onEvent(event);
    }
    std::vector<std::string> events;
    std::function<void(ContentEvent&)> onEvent;
};

class ContentManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::RegisterTestTypes(); }
    // The event layer is attached before anything is bound or resolved, so it is in place when the
    // recorder and the manager are created. Both are non-lazy singletons that ResolveRoots builds;
    // the Resolve calls afterwards fetch those same objects.
    void SetUp() override {
        const auto folder = Engine::Testing::ScratchFolder() /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        Core::Common::AssetSystemToolkit::Remap("$CDN_LC$", server.Url("/cdn"));
        Core::Events::AttachEventLayer(*root);
        root->Bind<ContentFactory>().AsSingle();
        root->Bind<Recorder>().AsSingle().NonLazy();
        root->Bind<TestManager>().AsSingle().NonLazy();
        root->ResolveRoots();
        manager = root->Resolve<TestManager>();
        recorder = root->Resolve<Recorder>();
        manager->loader->SetRequestService(std::make_shared<Core::Quorrel::RequestService>(client));
    }
    // Restart lets go of the models, and the three frames give their disposal time to run while
    // the container and the HTTP polling still exist.
    void TearDown() override {
        manager->Restart();
        loop.StepFrames(3);
        root->Teardown();
        polling.Reset();
        Core::Common::AssetSystemToolkit::ResetMapping();
        Engine::Device::DataFolder::ResetPath();
    }

    // Copies a fixture campaign and adds the catalog address. Type and generation are part of the
    // path, so "Newer" in generation 2 with bundle "b2" points to "LC/Newer/b2/2/1", which Serve
    // never fills.
    std::shared_ptr<Core::Quorrel::Campaign> Campaign(std::string id, std::string bundle = "b1",
                                                      int version = 1,
                                                      QuorrelStatus status = QuorrelStatus::ACTIVE,
                                                      std::string type = "Test", int generation = 1,
                                                      std::int64_t mainTill = 3600) {
        auto base = Testing::MakeCampaign(id, version, mainTill, status, bundle, type, generation);
        const std::string folder =
            "LC/" + type + "/" + bundle + "/" + std::to_string(generation) + "/" + std::to_string(version);
        return std::make_shared<Core::Quorrel::Campaign>(
            base->ID(), base->Type(), base->Content(), generation, version,
            server.Url("/cdn/" + folder + "/catalog.json"), status, base->Distribution());
    }
    // Covers only type "Test" in generation 1. The model argument is written into the config's
    // "_model" field and so decides which registered model class is created.
    void Serve(const std::string& bundle, int version = 1, const std::string& model = "TestModel") {
        const std::string folder = "LC/Test/" + bundle + "/1/" + std::to_string(version);
        server.Put("/cdn/" + folder + "/catalog.json", CatalogText(bundle, folder));
        server.Put("/cdn/" + folder + "/" + bundle + "_assets/Configs/TestConfig.asset",
                   R"({"__type":"TestConfig","_model":")" + model + R"("})");
    }
    // Hands over the complete list as a new manifest, replacing the previous one; it doesn't add
    // to it.
    void Apply(std::vector<std::shared_ptr<Core::Quorrel::Campaign>> campaigns) {
        manager->campaigns = std::move(campaigns);
        manager->Update();
    }
    bool StepUntil(const std::function<bool()>& done) {
        return Engine::Runtime::StepUntil(done, [&] {
            client->Wait(20);
            loop.Step();
        });
    }
    // Looks the model up anew on each call and gives null when there is none. The returned pointer
    // shares ownership, so storing it keeps a disposed model readable.
    std::shared_ptr<Testing::TestModel> Model(const std::string& id) {
        return manager->GetModel<Testing::TestModel>(
            [&](const Testing::TestModel& m) { return m.ID() == id; });
    }

    Engine::Runtime::TestLoop loop;
    ContentServer server;
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<TestManager> manager;
    std::shared_ptr<Recorder> recorder;
};

// "Unknown" has no settings entry at all, while "Newer" has one that requires generation 3 and
// gets a campaign of generation 2. The two cases are logged differently.
TEST_F(ContentManagerTest, UnsupportedTypesAndGenerationsAreLoggedAndNotLoaded) {
    Engine::Log::LogCapture log;
    manager->settings.Add(ContentConfiguration("", "Newer", 3));
    Apply({Campaign("c1", "b1", 1, QuorrelStatus::ACTIVE, "Unknown"),
           Campaign("c2", "b2", 1, QuorrelStatus::ACTIVE, "Newer", 2)});
    EXPECT_EQ(log.Count("[T] c1 - Unknown isn't supported!"), 1);
    EXPECT_EQ(log.Count("[T] Generation 2 of Newer isn't supported! Required generation is 3"), 1);
    // A campaign of an unsupported generation still has its cache erased. This runs as a task, so
    // the test must wait for it, and it ends without a locator because nothing is served for c2.
    EXPECT_TRUE(StepUntil([&] { return log.Contains("[LC] c2 (v1) - Erase cache! Locator not found!"); }));
    // A bundle id that would leave the content folder is refused before any file is touched.
    Apply({Campaign("c3", "../../x")});
    EXPECT_EQ(log.Count("[T] c3 - refused: the bundle id is no plain name!"), 1);
    EXPECT_FALSE(std::filesystem::exists(Engine::Device::DataFolder::Path() / "LoadableContent"));
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_TRUE(manager->GetModels().empty());
}

// Follows one campaign id through its whole life: skipped while hidden, loaded once active,
// completed, and skipped from then on because of its record.
TEST_F(ContentManagerTest, ACompletingModelIsActivatedCompletedAndDestroyedInOrder) {
    Serve("b1");
    Engine::Log::LogCapture log;
    Apply({Campaign("c1", "b1", 1, QuorrelStatus::HIDDEN)});
    EXPECT_TRUE(log.Contains("[T] c1 (v1) - Loading skipped: Campaign is HIDDEN"));

    Apply({Campaign("c1")});
    ASSERT_TRUE(StepUntil([&] { return Model("c1") != nullptr && Model("c1")->IsActivated(); }));
    StepUntil([&] { return !recorder->events.empty(); });
    // The inner lambda copies the id, so the predicate stays valid after named has returned.
    const auto named = [](std::string id) {
        return [id](const Core::Quorrel::Campaign& campaign) { return campaign.ID() == id; };
    };
    EXPECT_EQ(manager->GetLoadingProgress(named("c1")), 100);
    EXPECT_EQ(manager->GetLoadingProgress(named("other")), 0);
    bool goneAtDestroyed = false;
    // Looks at the manager from inside the event: by the time DESTROYED is sent, the manager must
    // no longer list the model, so that a handler can't get hold of it again.
    recorder->onEvent = [&](ContentEvent& event) {
        if (event.Type() == ContentEvent::DESTROYED) goneAtDestroyed = manager->GetModel() == nullptr;
    };
    Model("c1")->Complete(ContentStatus::Success);
    ASSERT_TRUE(StepUntil([&] { return recorder->events.size() == 3; }));
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"ContentEvent.ACTIVATED c1", "ContentEvent.COMPLETED c1",
                                        "ContentEvent.DESTROYED c1"}));
    EXPECT_TRUE(goneAtDestroyed);

    // The completed record keeps the campaign from loading again, in this run and the next.
    Apply({Campaign("c1")});
    EXPECT_TRUE(log.Contains("[T] c1 (v1) - Loading skipped: Campaign is completed!"));
    // A second manager that shares only the profile stands for the next start of the app. Whatever
    // it knows about c1 can come only from the record kept there.
    auto restarted = root->Instantiate<TestManager>();
    restarted->profile = manager->profile;
    restarted->campaigns = {Campaign("c1")};
    // Without this the check below would also match the line that the first manager logged.
    log.Clear();
    restarted->Update();
    EXPECT_TRUE(log.Contains("[T] c1 (v1) - Loading skipped: Campaign is completed!"));
}

// Takes a live model through two changes of its campaign: a higher version, then the status
// HIDDEN.
TEST_F(ContentManagerTest, ALaterManifestReachesTheLiveModel) {
    Serve("b1");
    Serve("b1", 2);
    Apply({Campaign("c1")});
    ASSERT_TRUE(StepUntil([&] { return recorder->events.size() == 1; }));
    EXPECT_EQ(manager->QueuedCount(), 0u);
    // Holding the pointer keeps the old model alive after the manager drops it, so its final state
    // can be checked.
    auto first = Model("c1");

    // A newer version replaces the live model once it is disposed.
    Apply({Campaign("c1", "b1", 2)});
    ASSERT_TRUE(
        StepUntil([&] { return Model("c1") && Model("c1")->Version() == 2 && Model("c1")->IsActivated(); }));
    EXPECT_TRUE(first->IsDispose());
    EXPECT_FALSE(first->IsCompleted());

    // Hidden: destroyed without completing.
    Apply({Campaign("c1", "b1", 2, QuorrelStatus::HIDDEN)});
    ASSERT_TRUE(StepUntil([&] { return manager->GetModel() == nullptr; }));
    // Version 1 is destroyed before version 2 is activated, so the two never overlap. There is no
    // COMPLETED entry, as neither change counts as finishing the content.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"ContentEvent.ACTIVATED c1", "ContentEvent.DESTROYED c1",
                                        "ContentEvent.ACTIVATED c1", "ContentEvent.DESTROYED c1"}));
}

// Both campaigns use bundle "b1", and only one of them may have a model on it at a time.
TEST_F(ContentManagerTest, ACampaignOnASharedBundleWaitsForTheLiveModelsDisposal) {
    Serve("b1");
    Apply({Campaign("c1"), Campaign("c2")});
    ASSERT_TRUE(StepUntil([&] { return Model("c1") && Model("c1")->IsActivated(); }));
    // Ten more frames give c2 the chance to start too early; checking right after c1's activation
    // could miss that.
    loop.StepFrames(10);
    EXPECT_EQ(Model("c2"), nullptr);
    EXPECT_EQ(manager->QueuedCount(), 1u);  // c2, waiting for c1's model to go
    // Completing c1 leads to its disposal, which frees the bundle, and c2 goes ahead from the
    // queue without another Apply.
    Model("c1")->Complete(ContentStatus::Success);
    ASSERT_TRUE(StepUntil([&] { return Model("c2") && Model("c2")->IsActivated(); }));
    EXPECT_EQ(Model("c1"), nullptr);
    EXPECT_EQ(manager->QueuedCount(), 0u);
}

// The served config names "FailingModel", whose initialisation returns false. The download itself
// works, so the test reaches the cleanup that comes after a locator has been registered.
TEST_F(ContentManagerTest, AFailedInitialisationPurgesAndSendsNoEvent) {
    Serve("b1", 1, "FailingModel");
    Engine::Log::LogCapture log;
    Apply({Campaign("c1")});
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[T] c1 (v1) - Initialization failure: Purge!"); }));
    // Some more frames let a late event arrive before the list is expected to be empty.
    loop.StepFrames(3);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(manager->QueuedCount(), 0u);
    // The campaign passed here is a new object with the same values, so the locator is looked up
    // by what identifies the campaign and not by its address.
    EXPECT_EQ(manager->loader->Locator(*Campaign("c1")), nullptr);
    // A retry registers no second locator.
    Apply({Campaign("c1")});
    // The log covers both attempts, so the count of 2 means that the second one has failed as
    // well.
    ASSERT_TRUE(StepUntil([&] { return log.Count("Initialization failure: Purge!") == 2; }));
    EXPECT_EQ(log.Count("[T] c1 (v1) - Register Locator"), 2);
    int registered = 0;
    // The log shows two registrations, so a locator surviving either attempt would turn up here.
    // Its id is made of loader type, campaign id and version: "LC", "c1" and 1.
    for (const auto& locator : Engine::Assets::AssetSystem::Instance().Locators())
        if (locator && locator->LocatorId() == "LC:c1:1") ++registered;
    EXPECT_EQ(registered, 0);
}

// Checks two things at once: a model's event handler may destroy another model while the manager
// is at work, and a locked model stays until Restart releases it.
TEST_F(ContentManagerTest, RestartClearsTheLocksAndAHandlerMayDestroyANeighbour) {
    Serve("b1");
    Serve("b2");
    Apply({Campaign("c1"), Campaign("c2", "b2")});
    ASSERT_TRUE(StepUntil([&] { return recorder->events.size() == 2; }));
    // The handler of one model's completion destroys the other; only the manager holds them.
    recorder->onEvent = [&](ContentEvent& event) {
        if (event.Type() == ContentEvent::COMPLETED && event.Model()->ID() == "c1")
            if (auto other = Model("c2")) other->Destroy();
    };
    // The lock is set before completing, so the model is completed but can't be disposed yet.
    Model("c1")->SetMutex(Core::Interface::Content::ContentMutex::CORE);
    Model("c1")->Complete(ContentStatus::Success);
    // The first condition requires that some model is still there. With c2 gone that can only be
    // c1.
    ASSERT_TRUE(StepUntil(
        [&] { return manager->GetModel<Testing::TestModel>() != nullptr && Model("c2") == nullptr; }));
    loop.StepFrames(5);
    EXPECT_NE(Model("c1"), nullptr);  // held by its lock
    manager->Restart();
    // The five events are two activations, the completion of c1, the destruction of c2 from the
    // handler and, once Restart has cleared the lock, the destruction of c1.
    ASSERT_TRUE(StepUntil([&] { return recorder->events.size() == 5; }));
    EXPECT_EQ(recorder->events.back(), "ContentEvent.DESTROYED c1");
    EXPECT_TRUE(manager->GetModels().empty());
}

// Each fault of the content server holds only its campaign: nothing crashes, nothing is left
// outside the content folders, and the next manifest with the server back loads the campaign.
TEST_F(ContentManagerTest, ContentServerFaultsFailTheCampaignAndTheNextManifestLoadsIt) {
    using httplib::Response;
    const std::string catalog = "/cdn/LC/Test/b1/1/1/catalog.json";
    const std::string bundle = "/cdn/LC/Test/b1/1/1/b1_assets/";
    // Makes a fault that answers with the given body. The inner lambda holds its own copy, because
    // the server calls it long after this one has returned.
    const auto text = [](std::string body) {
        return [body](Response& response) {
            response.set_content(body, "application/json");
            return true;
        };
    };
    // All 10000 entries have the key "b1", the bundle the campaign asks for, with addresses
    // running from "x0" to "x9999". The text is well-formed JSON, so it gets past the parser's
    // syntax check, unlike the nested and HTML cases.
    std::string many = R"({"entries":[)";
    for (int i = 0; i < 10000; ++i)
        many += std::string(i ? "," : "") + R"({"key":"b1","type":"bundle","internalId":"$CDN_LC$/x)" +
                std::to_string(i) + R"(","files":["a"]})";
    many += "]}";
    // An empty path marks the case where the connection itself is refused; that one needs no fault
    // function and is handled apart in the loop.
    struct Fault {
        std::string name;
        std::string path;
        ContentServer::Fault fault;
    };
    const std::vector<Fault> faults = {
        {"refused", "", {}},
        {"404", catalog, [](Response& r) { return r.status = 404, true; }},
        {"500", catalog, [](Response& r) { return r.status = 500, true; }},
        {"stall", catalog,
         [](Response& r) {
             // Holds the reply back for 2.5 seconds, while the loader's timeout is set to 1 below.
             // Even the late reply carries no catalog, only the status 200.
             std::this_thread::sleep_for(std::chrono::milliseconds(2500));
             return r.status = 200, true;
         }},
        {"truncated", catalog, text(CatalogText("b1", "LC/Test/b1/1/1").substr(0, 120))},
        {"not json", catalog, text("<html>maintenance</html>")},
        {"nested", catalog, text(std::string(100000, '[') + std::string(100000, ']'))},
        {"10000 bundles", catalog, text(many)},
        {"missing bundle", bundle, [](Response& r) { return r.status = 404, true; }},
        {"gone mid-download", bundle,
         [](Response& r) {
             // Announces 1000 bytes, sends 6 and then returns false, which breaks the transfer
             // off. The client has seen a good status and the start of a file by then.
             r.set_content_provider(1000, "application/json",
                                    [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write("{\"__ty", 6);
                                        return false;
                                    });
             return true;
         }},
    };
    Serve("b1");
    manager->loader->SetTimeout(1);
    // Hides the fixture's container of the same name: within this test root is the data folder.
    const auto root = Engine::Device::DataFolder::Path();
    // Each round has the same shape: fail with the fault, check that nothing is left over, heal
    // the server, load, and reset. The reset at the end is what makes the rounds independent of
    // each other.
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        Engine::Log::LogCapture log;
        // Removes the fault of the previous round before the next one is set.
        server.Heal();
        if (fault.fault) server.Spoil(fault.path, fault.fault);
        if (fault.path.empty()) {
            // Lives only in this block, so the wait for an empty queue has to happen inside it;
            // otherwise the port could stop refusing while the request is still running.
            Engine::Net::Testing::RefusingPort refusing;
            auto base = Campaign("c1");
            Apply({std::make_shared<Core::Quorrel::Campaign>(base->ID(), base->Type(), base->Content(), 1, 1,
                                                             refusing.Url("/catalog.json"), base->Status(),
                                                             base->Distribution())});
            ASSERT_TRUE(StepUntil([&] { return manager->QueuedCount() == 0; }));
        } else {
            Apply({Campaign("c1")});
        }
        // An empty queue means that the manager has given the campaign up, and the missing model
        // then shows that it failed and didn't just take longer.
        ASSERT_TRUE(StepUntil([&] { return manager->QueuedCount() == 0; }));
        EXPECT_EQ(manager->GetModel(), nullptr);
        // Walks the whole data folder, directories included. Only the two content folders and the
        // file "Caching.json" may be there, so a stray temporary file anywhere else is counted.
        std::size_t outside = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto relative = std::filesystem::relative(entry.path(), root).string();
            if (!relative.starts_with("LoadableContent") && !relative.starts_with("Bundles") &&
                relative != "Caching.json")
                ++outside;
        }
        EXPECT_EQ(outside, 0u);

        server.Heal();
        // The same campaign is handed over again as a new manifest. It must load now, so the
        // failure can't have marked it as completed or left a broken file in the way.
        Apply({Campaign("c1")});
        ASSERT_TRUE(StepUntil([&] { return Model("c1") && Model("c1")->IsActivated(); }))
            << "no load on the retry";
        std::cout << "[ fault    ] " << fault.name << ": loaded on the retry" << std::endl;
        // The model is dropped without being completed here, so the next round isn't skipped
        // because of a completed record.
        manager->Restart();
        ASSERT_TRUE(StepUntil([&] { return manager->GetModel() == nullptr; }));
        // Without removing the downloads the next round would find catalog and bundle on the
        // device and never meet its fault on the server.
        std::filesystem::remove_all(root / "LoadableContent");
        std::filesystem::remove_all(root / "Bundles");
    }
}

}  // namespace
}  // namespace Game::ExportedContent
