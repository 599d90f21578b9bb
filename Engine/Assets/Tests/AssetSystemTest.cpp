/*
 * Exercises the asset system end to end against real files in a scratch folder. The fixture writes
 * a small catalog, registers it as a locator and adds a "text" loader that yields strings. Each
 * test then starts loads, steps the loop until the handles are done, and checks status, result or
 * error. Expectations placed before any waiting check what must already hold when the call
 * returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine::Assets;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, because an ofstream does not create them and would fail
// without a word.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AssetSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder named after itself, so tests do not see each other's files;
        // leftovers of an earlier run are removed before writing.
        root = Engine::Testing::ScratchFolder() /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        WriteFile(root / "texts/hello.txt", "hello");
        WriteFile(root / "texts/other.txt", "other");
        // The first two entries are good. The third names a file that is never written, and the
        // fourth has a ".." in its path, so the catalog drops it while parsing.
        WriteFile(root / "catalog.json", R"({"entries": [
            {"guid": "11111111111111111111111111111111", "address": "texts/hello", "type": "text", "path": "texts/hello.txt"},
            {"guid": "22222222222222222222222222222222", "address": "texts/other", "type": "text", "path": "texts/other.txt"},
            {"guid": "33333333333333333333333333333333", "address": "missing", "type": "text", "path": "texts/none.txt"},
            {"guid": "44444444444444444444444444444444", "address": "escape", "type": "text", "path": "../secret.txt"}
        ]})");
        std::string error;
        auto catalog = Catalog::LoadFile((root / "catalog.json").string(), &error);
        // A fatal check: without a catalog the locator below would be null, and the logged reason
        // says why.
        ASSERT_NE(catalog, nullptr) << error;
        assets.AddLocator(catalog);
        // The loader makes a std::string of the raw bytes, which is why the tests ask for
        // Result<std::string>.
        assets.RegisterLoader("text", [](const std::vector<std::uint8_t>& bytes, const ResourceLocation&) {
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        });
    }

    // Reads run on worker threads: each frame gives them a turn, and the bound is the wall
    // clock, not frames.
    bool Await(const AssetHandle& handle) {
        // Gives false if the bound runs out first, so callers wrap it in ASSERT_TRUE before they
        // dereference a result.
        return loop.StepUntil([&] { return handle.IsDone(); });
    }

    Engine::Runtime::TestLoop loop;
    // Declared after the loop and so destroyed before it, as members go in reverse order.
    AssetSystem assets;
    fs::path root;
};

TEST_F(AssetSystemTest, LoadsByGuidAndByAddressAndSharesOneLoadPerKey) {
    auto byGuid = assets.LoadAsync("11111111111111111111111111111111");
    auto byAddress = assets.LoadAsync("texts/hello", "text");
    auto again = assets.LoadAsync("texts/hello", "text");
    // The same address and type must give equal handles; the load by GUID uses another key and is
    // not compared.
    EXPECT_EQ(byAddress, again);
    std::string seen;
    // Registered before any frame is stepped, so this covers a callback added ahead of the awaited
    // completion.
    byAddress.OnCompleted([&](const AssetHandle& h) { seen = *h.Result<std::string>(); });
    ASSERT_TRUE(Await(byGuid));
    ASSERT_TRUE(Await(byAddress));
    EXPECT_EQ(*byGuid.Result<std::string>(), "hello");
    EXPECT_EQ(seen, "hello");

    assets.Release(byAddress);
    // Release clears the handle it is given, but the shared load lives on for the other holder.
    EXPECT_FALSE(byAddress.IsValid());
    EXPECT_NE(again.Result<std::string>(), nullptr);
    assets.Release(again);
    assets.Release(byGuid);
    // With all three handles given back, no load may remain.
    EXPECT_EQ(assets.LiveLoads(), 0u);
}

TEST_F(AssetSystemTest, UnknownKeysMissingFilesAndEscapingPathsFail) {
    auto unknown = assets.LoadAsync("no-such-key");
    // No Await here: a key that no locator knows must fail inside the LoadAsync call itself.
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_EQ(unknown.Status(), LoadStatus::Failed);
    EXPECT_EQ(unknown.Error(), "Unknown asset key: no-such-key");
    // A key in the shape of a GUID gets the same error as a plain name.
    auto unknownGuid = assets.LoadAsync("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(unknownGuid.Status(), LoadStatus::Failed);
    EXPECT_EQ(unknownGuid.Error(), "Unknown asset key: 0123456789abcdef0123456789abcdef");
    // The catalog refused this entry, so its key does not exist at all, unlike "missing" below.
    EXPECT_FALSE(assets.Exists("escape"));
    EXPECT_TRUE(assets.Exists("texts/other", "text"));
    // The address is known, but the type must match as well.
    EXPECT_FALSE(assets.Exists("texts/other", "sprite"));

    // The catalog does not check that files exist, so this key is located and the load fails only
    // when its file is opened, which needs a wait.
    auto missing = assets.LoadAsync("missing");
    ASSERT_TRUE(Await(missing));
    EXPECT_EQ(missing.Status(), LoadStatus::Failed);
    EXPECT_NE(missing.Error().find("Unable to open"), std::string::npos);
    EXPECT_EQ(missing.Result<std::string>(), nullptr);
}

TEST_F(AssetSystemTest, ReadsRunAtMostTheConfiguredNumberAtOnceAndTransformsApply) {
    // With a limit of one, the second read has to wait for the first, so the order seen below is
    // the order of the requests.
    assets.SetMaxConcurrentReads(1);
    std::vector<std::string> opened;
    assets.SetInternalIdTransform([&](const ResourceLocation& location) {
        // Records each location and returns its id unchanged, so the transform is observed without
        // altering what is read.
        opened.push_back(location.address);
        return location.internalId;
    });
    auto a = assets.LoadAsync("texts/hello");
    auto b = assets.LoadAsync("texts/other");
    EXPECT_LE(assets.RunningReads(), 1);
    ASSERT_TRUE(Await(a));
    ASSERT_TRUE(Await(b));
    EXPECT_EQ(*b.Result<std::string>(), "other");
    EXPECT_EQ(opened, (std::vector<std::string>{"texts/hello", "texts/other"}));
}

TEST_F(AssetSystemTest, BundleFoldersAddAndRemoveTheirCatalog) {
    // The bundle has its own catalog, and "t.txt" is resolved against the bundle's folder, not the
    // root.
    WriteFile(root / "bundle/catalog.json",
              R"({"entries": [{"guid": "b1", "address": "bundle/text", "type": "text", "path": "t.txt"}]})");
    WriteFile(root / "bundle/t.txt", "from bundle");
    ASSERT_TRUE(assets.LoadBundle((root / "bundle").string()));
    auto handle = assets.LoadAsync("b1");
    ASSERT_TRUE(Await(handle));
    EXPECT_EQ(*handle.Result<std::string>(), "from bundle");
    EXPECT_TRUE(assets.UnloadBundle((root / "bundle").string()));
    // Removing the bundle takes its locator away, so the key is unknown again.
    EXPECT_FALSE(assets.Exists("b1"));
    std::string error;
    // A folder without a catalog must give false and also fill in the reason.
    EXPECT_FALSE(assets.LoadBundle((root / "nothing").string(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {
// A reset must finish pending loads as failed and call their waiters at once: no frame is stepped
// between Reset and the checks, and the old handle must still give its status and error.
TEST_F(AssetSystemTest, ResetFailsTheLoadsInFlightAndReleasesTheirWaiters) {
    auto handle = assets.LoadAsync("texts/hello");
    bool called = false;
    handle.OnCompleted([&](const AssetHandle& h) { called = h.Status() == LoadStatus::Failed; });
    assets.Reset();
    EXPECT_TRUE(called);
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_EQ(handle.Error(), "The asset system was reset");
}
}  // namespace

namespace {
// A worker never lets an exception out of its thread: a fetcher that throws fails that load
// with the exception's text, and the next load runs as usual.
TEST_F(AssetSystemTest, AFetcherThatThrowsFailsItsLoadAndTheWorkerCarriesOn) {
    // Only "texts/hello" is sent to a remote address; the other key keeps its local path, so one
    // test covers both the fetcher and a plain file read.
    assets.SetInternalIdTransform([](const ResourceLocation& location) {
        return location.address == "texts/hello" ? std::string("https://cdn.example/hello")
                                                 : location.internalId;
    });
    assets.SetRemoteFetcher([](const std::string&, std::vector<std::uint8_t>&, std::string&) -> bool {
        throw std::runtime_error("the network is gone");
    });
    auto remote = assets.LoadAsync("texts/hello");
    ASSERT_TRUE(Await(remote));
    EXPECT_EQ(remote.Status(), LoadStatus::Failed);
    EXPECT_EQ(remote.Error(), "the network is gone");

    // Loaded after the failure to show that reading still works once a fetcher has thrown.
    auto local = assets.LoadAsync("texts/other");
    ASSERT_TRUE(Await(local));
    EXPECT_EQ(*local.Result<std::string>(), "other");
    // The failed read must give back its slot too, or the count would stay above zero.
    EXPECT_EQ(assets.RunningReads(), 0);
}
}  // namespace
