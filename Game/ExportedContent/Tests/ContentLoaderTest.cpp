/*
 * Runs the content loader against a loopback HTTP server and a scratch data folder, from fetching
 * the catalog to reading the config and erasing the cache. The fixture puts catalogs and bundle
 * files on the server under the same folder scheme that its campaigns point to, and Run drives the
 * event loop until a loader task is done. Results are checked through the tracked steps, the
 * server's hit counts, the log and the files left on the device. The data folder, network override
 * and address mapping are global state, so SetUp and TearDown must stay in step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "Core/Cache/BundleEntry.h"
#include "Core/Cache/CacheManager.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/ExportedContent/BundleCache.h"
#include "Game/ExportedContent/ContentLoader.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"
#include "Game/ExportedContent/Tests/ContentServer.h"

namespace Game::ExportedContent {
namespace {

using Testing::CatalogText;
using Testing::ContentServer;

using Core::Persistence::Persistence;

// Records each tracked step in order, so that a test can count steps or compare their sequence.
class TestLoader final : public ContentLoader {
public:
    std::string Type() const override { return "LC"; }
    std::string Root() const override { return "LoadableContent"; }
    void Track(const std::string& step, const Core::Quorrel::Campaign&) override { steps.push_back(step); }
    std::vector<std::string> steps;
};

class ContentLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::RegisterTestTypes(); }
    // The folder carries the name of the running test, so tests don't see each other's downloads.
    // The data folder is redirected before the cache starts, and "$CDN_LC$" in a catalog is mapped
    // to the local server.
    void SetUp() override {
        root = Engine::Testing::ScratchFolder() /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root);
        Engine::Device::DataFolder::SetPath(root);
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        loader->SetRequestService(std::make_shared<Core::Quorrel::RequestService>(client));
        cache->Start();
        loader->SetCacheManager(cache);
        Core::Common::AssetSystemToolkit::Remap("$CDN_LC$", server.Url("/cdn"));
    }
    // Undoes the global settings for the next test, the network override included, which the
    // offline test sets. The cache is disposed while the data folder still points to the scratch
    // folder.
    void TearDown() override {
        Engine::Device::Network::SetOverride(std::nullopt);
        cache->Dispose();
        polling.Reset();
        Core::Common::AssetSystemToolkit::ResetMapping();
        Engine::Device::DataFolder::ResetPath();
    }

    // MakeCampaign sets no catalog address, so its values are copied into a second campaign that
    // has one. For bundle "b1" and version 2 the address ends in
    // "/cdn/LC/Test/b1/1/2/catalog.json", where the 1 is the generation.
    std::shared_ptr<Core::Quorrel::Campaign> Campaign(std::string id, std::string bundle = "b1",
                                                      int version = 1) {
        auto campaign =
            Testing::MakeCampaign(id, version, 3600, Core::Quorrel::QuorrelStatus::ACTIVE, bundle);
        const std::string folder = "LC/Test/" + bundle + "/1/" + std::to_string(version);
        return std::make_shared<Core::Quorrel::Campaign>(
            campaign->ID(), campaign->Type(), campaign->Content(), 1, version,
            server.Url("/cdn/" + folder + "/catalog.json"), campaign->Status(), campaign->Distribution());
    }
    // Builds the folder exactly as Campaign does; if the two differ, the loader asks for a path
    // that isn't served. Without a catalog argument the standard text for the bundle is used.
    void Serve(const std::string& bundle, int version = 1, const std::string& catalog = "") {
        const std::string folder = "LC/Test/" + bundle + "/1/" + std::to_string(version);
        server.Put("/cdn/" + folder + "/catalog.json",
                   catalog.empty() ? CatalogText(bundle, folder) : catalog);
        server.Put("/cdn/" + folder + "/" + bundle + "_assets/Configs/TestConfig.asset",
                   R"({"__type":"TestConfig","_eternal":true})");
    }
    // The loader's tasks make progress only while the client is polled and the loop is stepped, so
    // a test can't simply block on the result.
    template <class T>
    T Run(Engine::Tasks::Task<T> task) {
        EXPECT_TRUE(Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                               [&] {
                                                   client->Wait(20);
                                                   loop.Step();
                                               }));
        return task.Result();
    }
    int Count(const std::string& step) const {
        return static_cast<int>(std::count(loader->steps.begin(), loader->steps.end(), step));
    }

    Engine::Runtime::TestLoop loop;
    std::filesystem::path root;
    ContentServer server;
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Core::Cache::CacheManager> cache = std::make_shared<Core::Cache::CacheManager>();
    std::shared_ptr<TestLoader> loader = std::make_shared<TestLoader>();
};

TEST_F(ContentLoaderTest, DownloadsCachesAndThenLoadsFromTheDevice) {
    Serve("b1");
    auto campaign = Campaign("c1");
    auto locator = Run(loader->Load(campaign, {}));
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(Count("bundles_loading_success"), 1);
    EXPECT_FLOAT_EQ(loader->GetProgress(*campaign), 1.f);
    EXPECT_TRUE(Persistence::Exists("LoadableContent/Test/b1/1/1/catalog.json"));
    EXPECT_TRUE(BundleCache::IsCached("b1_assets", "h1"));
    ASSERT_NE(cache->Get<Core::Cache::BundleEntry>("b1_assets"), nullptr);
    EXPECT_EQ(cache->Get<Core::Cache::BundleEntry>("b1_assets")->Name, "b1_assets [1]");
    EXPECT_NE(cache->Journal().Get("LoadableContent/Test/b1/1/1"), nullptr);
    // The "_eternal" value comes from the asset body that Serve put up, which shows that the
    // config went through the JSON reader.
    auto config = Run(loader->LoadConfig(campaign, {}));
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Eternal());

    // A second run: the catalog and the bundle come from the device.
    auto again = std::make_shared<TestLoader>();
    // This loader gets the cache manager but no request service of its own. The hit counts below
    // stay at 1, so neither the catalog nor the bundle file was requested a second time.
    again->SetCacheManager(cache);
    Engine::Log::LogCapture log;
    auto second = Run(again->Load(campaign, {}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(server.Hits("/cdn/LC/Test/b1/1/1/catalog.json"), 1);
    EXPECT_EQ(server.Hits("/cdn/LC/Test/b1/1/1/b1_assets/Configs/TestConfig.asset"), 1);
    // Compares only the first three steps: the download is skipped and the stored catalog is read
    // straight away.
    EXPECT_EQ((std::vector<std::string>(again->steps.begin(), again->steps.begin() + 3)),
              (std::vector<std::string>{"catalog_loading_skipped", "catalog_reading_started",
                                        "catalog_reading_success"}));
    EXPECT_TRUE(log.Contains("[LC] c1 (v1) - Bundles reading success. From cache: True"));
}

TEST_F(ContentLoaderTest, OfflineWithoutACatalogLoadsNothing) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    Engine::Log::LogCapture log;
    EXPECT_EQ(Run(loader->Load(Campaign("c1"), {})), nullptr);
    EXPECT_TRUE(log.Contains("[LC] c1 (v1) - Catalog loading skipped: network is NOT reachable!"));
    EXPECT_EQ(Count("catalog_not_reachable"), 1);
}

// Each failed reading throws the stored file away before the next fetch, so three attempts mean
// three server hits and three failures. No broken catalog stays behind for a later run to pick up.
TEST_F(ContentLoaderTest, AnUnreadableCatalogIsDeletedAndFetchedAgainThreeTimesInAll) {
    Serve("b1", 1, "not json");
    EXPECT_EQ(Run(loader->Load(Campaign("c1"), {})), nullptr);
    EXPECT_EQ(server.Hits("/cdn/LC/Test/b1/1/1/catalog.json"), 3);
    EXPECT_EQ(Count("catalog_reading_failure"), 3);
    EXPECT_FALSE(Persistence::Exists("LoadableContent/Test/b1/1/1/catalog.json"));
}

// The cases cover an absolute path, a path leading upwards, a foreign host, the placeholder of
// another content type, file names and keys that leave the folder, very deep nesting and a huge
// number of entries. Each has to give null together with an error text.
TEST_F(ContentLoaderTest, ACatalogNamingAPlaceOutsideItsContentIsUnreadable) {
    const std::string folder = "LC/Test/b1/1/1";
    const std::vector<std::string> hostile = {
        R"({"entries":[{"key":"b1","type":"config","internalId":"/etc/passwd"}]})",
        R"({"entries":[{"key":"b1","type":"config","internalId":"../../../Profile.json"}]})",
        R"({"entries":[{"key":"b1","type":"bundle","internalId":"http://elsewhere/x","files":["a"]}]})",
        R"({"entries":[{"key":"b1","type":"bundle","internalId":"$CDN_EC$/x","files":["a"]}]})",
        R"({"entries":[{"key":"b1","type":"bundle","internalId":"$CDN_LC$/x","files":["../../Profile.json"]}]})",
        R"({"entries":[{"key":"../b1","type":"bundle","internalId":"$CDN_LC$/x","files":["a"]}]})",
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"entries\":[" +
            [] {
                // Joins 10000 entries, with a comma before each but the first, so the text stays
                // well-formed JSON.
                std::string many;
                for (int i = 0; i < 10000; ++i)
                    many += (i ? "," : "") + std::string(R"({"key":"k","type":"x","internalId":"a"})");
                return many;
            }() +
            "]}",
    };
    for (const auto& text : hostile) {
        std::string error;
        EXPECT_EQ(ContentCatalog::Parse("id", "LC", text, error), nullptr) << text.substr(0, 120);
        EXPECT_FALSE(error.empty());
    }
    // The counter-check: a normal catalog parsed with the same arguments succeeds, so the refusals
    // above come from the texts themselves.
    std::string error;
    EXPECT_NE(ContentCatalog::Parse("id", "LC", CatalogText("b1", folder), error), nullptr) << error;
}

// An id goes into file paths, so the loader has to turn these down before it builds one. Both Load
// and Erase are tried, since Erase also reads a catalog when it has no locator. An empty step list
// shows that neither got as far as its first tracked step.
TEST_F(ContentLoaderTest, HostileTypesAndBundleIdsTouchNoFile) {
    for (const std::string& bundle :
         std::vector<std::string>{"../../x", "a/b", "/abs", "\xC3\xBCn\xC3\xAF", "C:\\x",
                                  std::string(4096, 'x'), std::string(""), std::string("..")}) {
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            std::string("c"), std::string("Test"), bundle, 1, 1, server.Url("/x"),
            Core::Quorrel::QuorrelStatus::ACTIVE, std::nullopt);
        EXPECT_EQ(Run(loader->Load(campaign, {})), nullptr);
        Run(loader->Erase(campaign, {}));
    }
    EXPECT_TRUE(loader->steps.empty());
    // "LoadableContent" is what TestLoader::Root returns, the folder that accepted downloads go
    // into.
    EXPECT_FALSE(std::filesystem::exists(root / "LoadableContent"));
}

// The catalog is readable but lists only "other", while the campaign asks for "b1". That counts as
// nothing to download and not as a failure, so the load still yields a locator.
TEST_F(ContentLoaderTest, ABundleIdWithoutLocationsLoadsWithALocator) {
    const std::string folder = "LC/Test/b1/1/1";
    Serve("b1", 1, R"({"entries":[{"key":"other","type":"config","internalId":"a"}]})");
    auto locator = Run(loader->Load(Campaign("c1"), {}));
    EXPECT_NE(locator, nullptr);
    EXPECT_EQ(Count("bundles_loading_skipped"), 1);
}

// The campaigns share id, bundle and generation and differ only in version. Progress, locator and
// stored catalog must therefore all depend on the version: loading version 1 leaves the progress
// of version 2 at 0, and unloading version 1 keeps the locator of version 2.
TEST_F(ContentLoaderTest, TwoVersionsKeepApart) {
    Serve("b1", 1);
    Serve("b1", 2);
    auto first = Campaign("c1", "b1", 1);
    auto second = Campaign("c1", "b1", 2);
    EXPECT_FLOAT_EQ(loader->GetProgress(*first), 0.f);
    ASSERT_NE(Run(loader->Load(first, {})), nullptr);
    EXPECT_FLOAT_EQ(loader->GetProgress(*second), 0.f);
    ASSERT_NE(Run(loader->Load(second, {})), nullptr);
    EXPECT_NE(loader->Locator(*first), loader->Locator(*second));
    loader->UnloadLocator(*first);
    EXPECT_EQ(loader->Locator(*first), nullptr);
    EXPECT_NE(loader->Locator(*second), nullptr);
    EXPECT_TRUE(Persistence::Exists("LoadableContent/Test/b1/1/2/catalog.json"));
}

// Erase needs the catalog to know what to purge and tries to load it. Nothing is served here, so
// the three attempts fail, the missing locator is logged and the cache journal stays empty.
TEST_F(ContentLoaderTest, EraseOfACampaignNeverDownloadedPurgesNothing) {
    Engine::Log::LogCapture log;
    Run(loader->Erase(Campaign("c1"), {}));
    EXPECT_EQ(Count("catalog_reading_failure"), 3);
    EXPECT_TRUE(log.Contains("[LC] c1 (v1) - Erase cache! Locator not found!"));
    EXPECT_TRUE(cache->Journal().Entries.empty());
}

}  // namespace
}  // namespace Game::ExportedContent
