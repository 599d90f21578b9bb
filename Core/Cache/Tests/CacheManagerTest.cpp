/*
 * Runs the cache manager and its journal against a real scratch folder, a recording bundle cache
 * and a test loop. Two times are kept apart: stepping the loop decides when a sweep happens, while
 * the fixture's now decides what that sweep finds expired, so a test often has to move both. Most
 * checks read the journal's entries, the files on disk or the captured log lines, whose exact
 * wording and order are therefore part of the tested behaviour. The last tests build the manager
 * through the container instead of the fixture's Start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatEvent.h"
#include "Core/Cache/BundleEntry.h"
#include "Core/Cache/CacheInstaller.h"
#include "Core/Cache/CacheJournal.h"
#include "Core/Cache/CacheManager.h"
#include "Core/Cache/DirectoryEntry.h"
#include "Core/Cache/FileEntry.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Core::Cache;
using Core::Persistence::Persistence;
using Engine::Log::Level;

namespace {

// Records what the cache asks of the engine's bundle cache; refuses names starting "stuck".
class RecordingBundleCache : public IBundleCache {
public:
    void MarkAsUsed(std::string_view name, std::string_view hash) override {
        // Joined as name@hash, so one string comparison checks both arguments, as in "b1@h1".
        marked.push_back(std::string(name) + "@" + std::string(hash));
    }
    bool ClearAllCachedVersions(std::string_view name) override {
        cleared.push_back(std::string(name));
        // With position 0, rfind can match at the start only: "stuck_bundle" gives 0 and answers
        // false, "gone_bundle" gives npos and answers true.
        return name.rfind("stuck", 0) != 0;
    }
    std::vector<std::string> marked;
    std::vector<std::string> cleared;
};

// Gives each test its own data folder and bundle cache. Both are installed in process-wide state,
// so SetUp and TearDown have to stay paired.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files left by an earlier run would otherwise be loaded as this test's journal.
        std::filesystem::remove_all(root);
        Engine::Device::DataFolder::SetPath(root);
        BundleEntry::SetCache(bundles);
    }
    void TearDown() override {
        // Drops the process-wide reference to this fixture's recorder, so that later tests do not
        // reach it.
        BundleEntry::SetCache(nullptr);
        Engine::Device::DataFolder::ResetPath();
    }

    std::shared_ptr<CacheManager> Start() {
        auto manager = std::make_shared<CacheManager>();
        // The lambda reads the fixture's now at each call, so a test can move time after the
        // manager has started. The fixture must outlive any sweep that uses this clock.
        manager->SetClock([this] { return now; });
        manager->Start();
        return manager;
    }

    static std::shared_ptr<FileEntry> File(const std::string& key, std::int64_t ttl) {
        return std::make_shared<FileEntry>(key, ttl);
    }

    Engine::Runtime::TestLoop loop;
    // Named after the running test, so tests do not share files. The outside file used further
    // down is a sibling of this folder.
    const std::filesystem::path root =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<RecordingBundleCache> bundles = std::make_shared<RecordingBundleCache>();
    // Far above the small TTLs used below, so 0, 1 or 5 are already expired, while -1 still means
    // never.
    std::int64_t now = 1'700'000'000'000;
};

}  // namespace

TEST_F(CacheTest, AnEntryIsPersistedThenUpdatedInPlace) {
    auto manager = Start();
    Engine::Log::LogCapture log;
    manager->Cache(File("lc/a.bin", 1));
    manager->Cache(File("lc/b.bin", 2));
    // Same key as the first entry: it takes over slot 0 instead of growing the list to three, and
    // its TTL of 3 replaces the 1.
    manager->Cache(File("lc/a.bin", 3));
    EXPECT_EQ(log.Texts(Level::Info),
              (std::vector<std::string>{"[Cache] lc/a.bin persist!", "[Cache] lc/b.bin persist!",
                                        "[Cache] lc/a.bin updated!"}));
    const auto& entries = manager->Journal().Entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Key, "lc/a.bin");
    EXPECT_EQ(entries[0]->TTL, 3);
    EXPECT_EQ(manager->Get<FileEntry>("lc/a.bin")->TTL, 3);
    // The key is found, but the entry is a FileEntry, so the dynamic cast in Get yields null.
    EXPECT_EQ(manager->Get<BundleEntry>("lc/a.bin"), nullptr);
}

TEST_F(CacheTest, TheJournalIsWrittenAtTheLateTickAfterAChangeOnly) {
    auto manager = Start();
    manager->LateTick();
    EXPECT_FALSE(Persistence::Exists("Caching.json"));  // nothing cached, nothing written

    manager->Cache(File("a.bin", -1));
    manager->Cache(std::make_shared<BundleEntry>("bundle_x", 5, "Bundle X", "00ff"));
    manager->LateTick();
    // Pins the stored format: the type name first, then the base fields Key and TTL, then the
    // bundle's own fields. Dirty is not described and so does not appear.
    EXPECT_EQ(Persistence::Load("Caching.json"),
              R"({"Entries":[{"__type":"FileEntry","Key":"a.bin","TTL":-1},)"
              R"({"__type":"BundleEntry","Key":"bundle_x","TTL":5,"Name":"Bundle X","Hash":"00ff"}]})");

    // A new manager reads it back.
    auto again = Start();
    ASSERT_EQ(again->Journal().Entries.size(), 2u);
    auto bundle = again->Get<BundleEntry>("bundle_x");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name, "Bundle X");
    // A clean load needs no write; the flag would be set here only if an entry had been dropped or
    // the text had failed to parse.
    EXPECT_FALSE(again->Journal().Dirty);
}

TEST_F(CacheTest, ABrokenJournalIsReplacedByAnEmptyOneAtTheFirstLateTick) {
    // The text stops in the middle of an entry, so parsing throws and Start falls back to an empty
    // journal.
    ASSERT_TRUE(Persistence::Save("Caching.json", R"({"Entries": [{"__type": "FileEntry", "Key": )"));
    Engine::Log::LogCapture log;
    auto manager = Start();
    EXPECT_TRUE(manager->Journal().Entries.empty());
    EXPECT_TRUE(manager->Journal().Dirty);
    // The failure is reported once, as an error, and does not escape from Start.
    EXPECT_EQ(log.Texts(Level::Error).size(), 1u);
    manager->LateTick();
    EXPECT_EQ(Persistence::Load("Caching.json"), R"({"Entries":[]})");
}

TEST_F(CacheTest, KeysThatLeaveTheDataFolderAreRefusedAndLogged) {
    ASSERT_TRUE(Persistence::Save("keep/file.bin", "x"));
    const std::filesystem::path outside = root.parent_path() / (root.filename().string() + "-outside.txt");
    { std::ofstream(outside) << "precious"; }
    auto manager = Start();
    // One key for each way out or malformed form: a leading climb, an absolute path, a climb from
    // inside, the same with backslashes, an empty key and a "." part.
    for (const std::string& key : {std::string("../") + root.filename().string() + "-outside.txt",
                                   outside.string(), std::string("keep/../../x"),
                                   std::string("keep\\..\\..\\x"), std::string(""), std::string("./keep")}) {
        Engine::Log::LogCapture log;
        manager->Cache(std::make_shared<FileEntry>(key, 0));
        manager->Cache(std::make_shared<DirectoryEntry>(key, 0));
        // Two per key, one from the file entry and one from the folder entry, since each class
        // makes its own check.
        EXPECT_EQ(log.Count("refused: the key leaves the data folder"), 2) << key;
    }
    EXPECT_TRUE(manager->Journal().Entries.empty());

    // A tampered journal on disk: its bad entries are dropped before any sweep.
    ASSERT_TRUE(
        Persistence::Save("Caching.json", R"({"Entries":[{"__type":"DirectoryEntry","Key":"..","TTL":0},)"
                                          R"({"__type":"FileEntry","Key":")" +
                                              outside.string() +
                                              R"(","TTL":0},)"
                                              R"({"__type":"DirectoryEntry","Key":"keep","TTL":0}]})"));
    Engine::Log::LogCapture log;
    auto tampered = Start();
    EXPECT_EQ(log.Count("refused"), 2);
    // Of the three stored entries the folder ".." and the absolute path are dropped on load;
    // "keep" is valid and remains.
    ASSERT_EQ(tampered->Journal().Entries.size(), 1u);
    tampered->LateTick();
    // The step of 361 seconds passes the first sweep at 360. "keep" has a TTL of 0 and is deleted,
    // while the outside file must survive.
    loop.StepSeconds(CacheManager::FirstSweepSeconds + 1, 1.f);
    EXPECT_FALSE(Persistence::Exists("keep"));
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
}

TEST_F(CacheTest, TheSweepRunsSixMinutesAfterStartThenEveryHour) {
    ASSERT_TRUE(Persistence::Save("lc/old.bin", "x"));
    ASSERT_TRUE(Persistence::Save("lc/late.bin", "x"));
    ASSERT_TRUE(Persistence::Save("lc/forever.bin", "x"));
    auto manager = Start();
    manager->Cache(File("lc/forever.bin", -1));
    // One millisecond in the past is enough to expire, as the TTL only has to be less than now.
    manager->Cache(File("lc/old.bin", now - 1));
    manager->Cache(File("lc/late.bin", now + 30 * 60 * 1000));

    // Stops at 358 seconds, before the sweep; the 3 seconds that follow reach 361 and let it run.
    loop.StepSeconds(CacheManager::FirstSweepSeconds - 2, 1.f);
    EXPECT_TRUE(Persistence::Exists("lc/old.bin"));
    loop.StepSeconds(3, 1.f);
    EXPECT_FALSE(Persistence::Exists("lc/old.bin"));
    EXPECT_TRUE(Persistence::Exists("lc/late.bin"));

    // The game clock moves on (a time-lapse would too); the next sweep is an hour later.
    now += 40 * 60 * 1000;
    // The late entry expired 10 minutes ago by the game clock, yet it stays until a sweep runs.
    // Counted from the sweep at 360, the next is due at 3960: this step reaches 3951 and the
    // following one 3963.
    loop.StepSeconds(CacheManager::SweepIntervalSeconds - 10, 1.f);
    EXPECT_TRUE(Persistence::Exists("lc/late.bin"));
    loop.StepSeconds(12, 1.f);
    EXPECT_FALSE(Persistence::Exists("lc/late.bin"));

    // A TTL of -1 survives every sweep.
    now += 100LL * 365 * 24 * 3600 * 1000;
    loop.StepSeconds(CacheManager::SweepIntervalSeconds + 1, 1.f);
    EXPECT_TRUE(Persistence::Exists("lc/forever.bin"));
    ASSERT_EQ(manager->Journal().Entries.size(), 1u);
    EXPECT_EQ(manager->Journal().Entries[0]->Key, "lc/forever.bin");
}

TEST_F(CacheTest, TheSweepGoesFromTheEndAndKeepsWhatFailsToClear) {
    ASSERT_TRUE(Persistence::Save("dir/inner/f.txt", "x"));
    auto manager = Start();
    manager->Cache(std::make_shared<DirectoryEntry>("dir", 0));
    manager->Cache(std::make_shared<BundleEntry>("stuck_bundle", 0, "Stuck", "aa"));
    manager->Cache(std::make_shared<BundleEntry>("gone_bundle", 0, "Gone", "bb"));
    Engine::Log::LogCapture log;
    loop.StepSeconds(CacheManager::FirstSweepSeconds + 1, 1.f);
    // Added as dir, stuck, gone and swept in reverse. The stuck bundle is recorded too, because
    // the cache was asked even though it refused.
    EXPECT_EQ(bundles->cleared, (std::vector<std::string>{"gone_bundle", "stuck_bundle"}));
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"[Cache] gone_bundle removed!",
                                        "[Cache] stuck_bundle failed to remove!", "[Cache] dir removed!"}));
    EXPECT_EQ(log.Texts(Level::Warning).size(), 1u);
    // The folder was visited after the failure, which shows that one entry that cannot be cleared
    // does not stop the sweep.
    EXPECT_FALSE(Persistence::Exists("dir"));
    ASSERT_EQ(manager->Journal().Entries.size(), 1u);
    EXPECT_EQ(manager->Journal().Entries[0]->Key, "stuck_bundle");
}

TEST_F(CacheTest, PurgeExpiresTheKeyAtTheNextSweepAndBundlesAreMarkedWhenLive) {
    auto manager = Start();
    manager->Cache(std::make_shared<BundleEntry>("b1", now + 3'600'000, "B1", "h1"));
    manager->Cache(std::make_shared<BundleEntry>("b0", 0, "B0", "h0"));
    manager->Cache(std::make_shared<BundleEntry>("bn", -1, "BN", "hn"));
    // Only a TTL of 1 or more marks the bundle as used.
    EXPECT_EQ(bundles->marked, std::vector<std::string>{"b1@h1"});

    Engine::Log::LogCapture log;
    manager->Purge("b1");
    // A key that matches no entry logs nothing and throws nothing, so just the b1 line is expected
    // below.
    manager->Purge("nothing");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[Cache] b1 purge!"});
    EXPECT_TRUE(manager->Journal().Dirty);
    // Purge only sets the TTL to 0; the entry can still be looked up until a sweep clears it.
    EXPECT_EQ(manager->Get<BundleEntry>("b1")->TTL, 0);
    loop.StepSeconds(CacheManager::FirstSweepSeconds + 1, 1.f);
    ASSERT_EQ(manager->Journal().Entries.size(), 1u);
    // The sweep takes b1, purged to 0, and b0, stored with 0; bn has a TTL of -1 and stays.
    EXPECT_EQ(manager->Journal().Entries[0]->Key, "bn");
}

TEST_F(CacheTest, TheSweepLoopEndsWithItsContainer) {
    auto container = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*container);
    CacheInstaller installer;
    container->Install(installer);
    CacheInstaller::BindCheats(*container);
    container->ResolveRoots();
    auto manager = container->Resolve<CacheManager>();
    // The manager is bound both as itself and as a cheat provider, yet the provider list must hold
    // it once.
    EXPECT_EQ(container->ResolveAll<Core::Admin::ICheatProvider>().size(), 1u);
    std::weak_ptr<CacheManager> weak = manager;
    // The test's own reference has to go first, or the weak pointer could not expire whatever the
    // loop did.
    manager.reset();
    container->Teardown();
    container.reset();
    // The sweep coroutine holds a reference to the manager; this step lets the cancelled wait
    // finish and release it.
    loop.Step();
    EXPECT_TRUE(weak.expired());
}

namespace {

class InfoListener : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<InfoListener> {
public:
    void Inject(Engine::Container::Injector&) override {}
    // Keeps a copy of the text, since the event is a local of the button's callback and is gone
    // once the dispatch returns.
    void OnInfo(const Core::Admin::CheatEvent& event) { infos.push_back(event.Info()); }
    static void DeclareHandlers(Core::Events::HandlerTable<InfoListener>& t) {
        t.On(Core::Admin::CheatEvent::SHOW_INFO, &InfoListener::OnInfo);
    }
    std::vector<std::string> infos;
};

}  // namespace

TEST_F(CacheTest, TheCheatsInspectAndCleanUp) {
    auto container = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*container);
    CacheInstaller installer;
    container->Install(installer);
    CacheInstaller::BindCheats(*container);
    container->ResolveRoots();
    auto listener = container->Instantiate<InfoListener>();
    auto manager = container->Resolve<CacheManager>();
    // The manager already started in ResolveRoots, but the clock can still be swapped because it
    // is read anew at each clean-up.
    manager->SetClock([this] { return now; });
    manager->Cache(std::make_shared<BundleEntry>("b0", 0, "B0", "h0"));

    auto lists = manager->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Quorrel");
    EXPECT_EQ(lists[0].Priority(), 450);
    EXPECT_EQ(manager->Priority(), 2);
    ASSERT_EQ(lists[0].Cheats().size(), 2u);
    Core::Admin::CheatData none;
    EXPECT_EQ(lists[0].Cheats()[0]->Execute(none), Core::Admin::CheatAction::None);
    ASSERT_EQ(listener->infos.size(), 1u);
    // The inspect button asks for indented JSON whatever the debug flag says, so the line break
    // and two spaces are expected.
    EXPECT_NE(listener->infos[0].find("\n  \"Entries\": ["), std::string::npos);
    // Cleans up at once without stepping the loop: b0 has a TTL of 0 and the recording cache
    // accepts its name, so the journal ends empty.
    EXPECT_EQ(lists[0].Cheats()[1]->Execute(none), Core::Admin::CheatAction::Hide);
    EXPECT_TRUE(manager->Journal().Entries.empty());
    container->Teardown();
}
