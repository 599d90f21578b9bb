#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/Time.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::ProfileRecord;
using Core::Interface::Profile::StorageProfile;
using Core::Persistence::Persistence;

// Holds every write until released, and records what was written and where.
class GatedWriter {
public:
    Core::Profile::ProfileManager::Writer Make() {
        return [this](const std::string& text) {
            std::unique_lock lock(_mutex);
            ++_entered;
            _threads.push_back(std::this_thread::get_id());
            _changed.notify_all();
            _changed.wait(lock, [&] { return _open; });
            _texts.push_back(text);
            return Persistence::Save("Profile.json", text);
        };
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    void WaitEntered(int count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _entered >= count; });
    }
    int Entered() {
        std::lock_guard lock(_mutex);
        return _entered;
    }
    std::vector<std::string> Texts() {
        std::lock_guard lock(_mutex);
        return _texts;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _entered = 0;
    std::vector<std::string> _texts;
    std::vector<std::thread::id> _threads;
};

class ProfileManagerTest : public ProfileTest {};

TEST_F(ProfileManagerTest, FirstStartIsInitialAndARestartIsNot) {
    std::string userSeed;
    {
        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop));
        EXPECT_TRUE(session.manager->IsInitial());
        EXPECT_EQ(session.initializer->calls, 1);
        EXPECT_EQ(session.signals->loaded, 1);
        EXPECT_EQ(session.manager->UserID(), kDeviceUser);
        EXPECT_EQ(session.manager->SaveID(), 0);
        userSeed = session.manager->UserSeed();

        session.StepAndSave(loop);
        const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"));
        EXPECT_EQ(saved["Initial"], true);
        EXPECT_EQ(saved["SaveID"], 0);
        EXPECT_EQ(saved["UserID"], kDeviceUser);
        EXPECT_EQ(saved.begin().key(), "UserSeed");
        EXPECT_TRUE(FilesStartingWith("Profile.json.").empty());
    }
    ProfileSession restarted(folder);
    ASSERT_TRUE(restarted.Load(loop));
    EXPECT_FALSE(restarted.manager->IsInitial());
    EXPECT_EQ(restarted.initializer->calls, 0);
    EXPECT_EQ(restarted.manager->UserSeed(), userSeed);
    restarted.StepAndSave(loop);
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadFile("Profile.json"))["Initial"], false);
}

TEST_F(ProfileManagerTest, TheStoredUserIdPreferenceNamesANewProfile) {
    {
        Engine::Prefs::Preferences preferences(folder);
        preferences.SetString("System.Profile.ID", "chosen-id");
        ASSERT_TRUE(preferences.Save());
    }
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_EQ(session.manager->UserID(), "chosen-id");
}

TEST_F(ProfileManagerTest, RecordsAreWrittenUnderTheirClassNameWithTheTypeKeyFirst) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    auto storage = session.manager->Get<StorageProfile>();
    storage->Set("haptic", true);
    EXPECT_EQ(session.manager->Get<StorageProfile>(), storage);

    session.StepAndSave(loop);

    EXPECT_NE(ReadFile("Profile.json")
                  .find(R"("StorageProfile":{"__type":"StorageProfile","Storage":{"haptic":"1"}})"),
              std::string::npos)
        << ReadFile("Profile.json");
}

TEST_F(ProfileManagerTest, ARecordOfAnUnknownClassIsDroppedAndTheRestIsKept) {
    WriteFile("Profile.json",
              R"({"UserID":"stored-user","SaveID":7,"InstallVersion":"1.2","CurrentVersion":"1.3",)"
              R"("Records":{"GoneProfile":{"__type":"GoneProfile","X":1},)"
              R"("StorageProfile":{"__type":"StorageProfile","Storage":{"k":"v"}}},"Initial":true})");
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_FALSE(session.manager->IsInitial());
    EXPECT_EQ(session.manager->UserID(), "stored-user");
    EXPECT_EQ(session.manager->SaveID(), 7);
    EXPECT_EQ(session.manager->CurrentVersion(), Core::Json::Version(1, 3));
    EXPECT_EQ(session.manager->Get<StorageProfile>()->GetString("k"), "v");

    session.StepAndSave(loop);  // a load is always followed by a save
    const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"));
    EXPECT_FALSE(saved["Records"].contains("GoneProfile"));
    EXPECT_TRUE(saved["Records"].contains("StorageProfile"));
    EXPECT_EQ(saved["SaveID"], 7);
}

TEST_F(ProfileManagerTest, ABlankUserIdFallsBackToTheDeviceUser) {
    WriteFile("Profile.json", R"({"UserID":"   ","Records":{}})");
    Engine::Log::LogCapture log;
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_EQ(session.manager->UserID(), kDeviceUser);
    EXPECT_TRUE(log.Contains("[Profile] User ID is EMPTY"));
}

TEST_F(ProfileManagerTest, ChangingAFieldAndBackInOneFrameStillSavesOnce) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);
    int writes = 0;
    session.manager->SetWriter([&](const std::string&) {
        ++writes;
        return true;
    });
    session.StepAndSave(loop);
    EXPECT_EQ(writes, 0);  // nothing changed

    auto storage = session.manager->Get<StorageProfile>();
    storage->Set("a", 1);
    storage->Set("a", 0);
    session.StepAndSave(loop);
    session.StepAndSave(loop);
    EXPECT_EQ(writes, 1);
}

TEST_F(ProfileManagerTest, SavesAddThePlayTimeInWholeSeconds) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);  // the save after loading, at whatever the loading took
    ASSERT_LT(Engine::Runtime::Time::TimeSinceStart(), 10.0);

    auto storage = session.manager->Get<StorageProfile>();
    storage->Set("n", 1);
    loop.Step(static_cast<float>(10.7 - Engine::Runtime::Time::TimeSinceStart()));
    session.manager->JoinSaveThread();
    EXPECT_EQ(session.manager->Timespend(), 10);

    storage->Set("n", 2);
    loop.Step(static_cast<float>(20.3 - Engine::Runtime::Time::TimeSinceStart()));
    session.manager->JoinSaveThread();
    EXPECT_EQ(session.manager->Timespend(), 20);
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadFile("Profile.json"))["Timespend"], 20);
}

TEST_F(ProfileManagerTest, OneSaveAtATimeOnItsOwnThread) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.manager->JoinSaveThread();
    GatedWriter writer;
    session.manager->SetWriter(writer.Make());
    auto storage = session.manager->Get<StorageProfile>();

    storage->Set("first", 1);
    loop.Step();  // the first save starts and is held
    writer.WaitEntered(1);
    storage->Set("second", 2);
    loop.StepFrames(5);
    EXPECT_EQ(writer.Entered(), 1);  // requests fold into the running save's retry
    EXPECT_TRUE(session.manager->IsSaving());

    writer.Open();
    while (session.manager->IsSaving()) std::this_thread::yield();
    loop.Step();  // the first frame after the thread has ended starts the next save
    writer.WaitEntered(2);
    session.manager->JoinSaveThread();

    const auto threads = writer.Threads();
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_NE(threads[1], std::this_thread::get_id());
    const auto texts = writer.Texts();
    EXPECT_EQ(texts[0].find("second"), std::string::npos);
    EXPECT_NE(texts[1].find(R"("second":"2")"), std::string::npos);
}

TEST_F(ProfileManagerTest, QuitWaitsForTheRunningSaveAndThenSavesTheLatestState) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.manager->JoinSaveThread();
    GatedWriter writer;
    session.manager->SetWriter(writer.Make());
    session.manager->Get<StorageProfile>()->Set("early", "change");
    loop.Step();
    writer.WaitEntered(1);  // a save is running and held
    session.manager->Get<StorageProfile>()->Set("late", "change");

    std::atomic<bool> quitting = false;
    std::thread opener([&] {
        while (!quitting) std::this_thread::yield();
        writer.Open();
    });
    quitting = true;
    session.Quit();
    opener.join();

    EXPECT_FALSE(session.manager->IsSaving());
    EXPECT_EQ(writer.Entered(), 2);
    EXPECT_NE(ReadFile("Profile.json").find(R"("late":"change")"), std::string::npos);
}

TEST_F(ProfileManagerTest, AFailedSaveIsReportedAndRetriedUntilItSucceeds) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);
    ASSERT_TRUE(session.manager->LastSaveSucceeded());

    // A folder in the way of the rename stands in for a full disk.
    fs::remove(folder / "Profile.json");
    fs::create_directories(folder / "Profile.json" / "blocker");
    Engine::Log::LogCapture log;
    session.manager->Get<StorageProfile>()->Set("kept", 1);
    for (int i = 0; i < 3; ++i) session.StepAndSave(loop);

    EXPECT_FALSE(session.manager->LastSaveSucceeded());
    EXPECT_EQ(log.Count("[Profile] Save failed, retrying: "), 1);
    EXPECT_EQ(log.Count("[Persistence] Exception ("), 1);
    EXPECT_GE(Persistence::ErrorCount("Is a directory"), 3);

    fs::remove_all(folder / "Profile.json");
    session.StepAndSave(loop);
    EXPECT_TRUE(session.manager->LastSaveSucceeded());
    EXPECT_NE(ReadFile("Profile.json").find(R"("kept":"1")"), std::string::npos);
    session.StepAndSave(loop);
    const int errors = Persistence::ErrorCount("Is a directory");
    session.StepAndSave(loop);
    EXPECT_EQ(Persistence::ErrorCount("Is a directory"), errors);  // no more retries once written
}

TEST_F(ProfileManagerTest, DeactivatedSavesWriteNothing) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);
    auto deactivated = session.manager->Deactivate();
    ProfileSession::StepUntil(loop, [&] { return deactivated.IsCompleted(); });
    EXPECT_TRUE(deactivated.Result());
    const std::string before = ReadFile("Profile.json");

    session.manager->Get<StorageProfile>()->Set("x", 1);
    session.StepAndSave(loop);
    session.manager->Save();
    session.manager->JoinSaveThread();
    EXPECT_EQ(ReadFile("Profile.json"), before);
    EXPECT_FALSE(ProfileRecord::Dirty());

    auto again = session.manager->Deactivate();
    ProfileSession::StepUntil(loop, [&] { return again.IsCompleted(); });
    EXPECT_FALSE(again.Result());
}

TEST_F(ProfileManagerTest, TheResetCheatClearsTheFolderOnlyAfterTheRunningSave) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.manager->JoinSaveThread();
    GatedWriter writer;
    session.manager->SetWriter(writer.Make());
    session.manager->Save();
    writer.WaitEntered(1);
    WriteFile("Other.json", "{}");
    WriteFile("prefs.json", R"({"System.Profile.ID": "kept"})");
    WriteFile("device.json", "{}");

    auto lists = session.manager->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "!General");
    EXPECT_EQ(session.manager->Priority(), -9);
    auto profileGroup = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(2));
    ASSERT_TRUE(profileGroup);
    EXPECT_EQ(profileGroup->Title(), "Profile");
    auto reset = std::dynamic_pointer_cast<Core::Admin::Button>(profileGroup->Cheats().at(1));
    ASSERT_TRUE(reset);
    ASSERT_EQ(reset->Label(), "Reset");
    EXPECT_EQ(reset->Execute({}), Core::Admin::CheatAction::None);

    loop.StepFrames(3);
    EXPECT_TRUE(fs::exists(folder / "Other.json"));  // the save is still running
    EXPECT_EQ(session.signals->flushed, 0);

    writer.Open();
    ProfileSession::StepUntil(loop, [&] { return session.signals->flushed > 0; });
    EXPECT_EQ(session.signals->flushed, 1);
    // Everything goes but the device preferences (with "System.Profile.ID") and the device ids.
    std::vector<std::string> left;
    for (auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"device.json", "prefs.json"}));
    EXPECT_TRUE(Engine::Runtime::MainLoop::Instance().QuitRequested());
}

TEST_F(ProfileManagerTest, TheUserIdCheatsStoreThePreference) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    auto lists = session.manager->Cheats();
    auto idGroup = std::dynamic_pointer_cast<Core::Admin::Group>(lists[0].Cheats().at(1));
    ASSERT_TRUE(idGroup);
    EXPECT_EQ(idGroup->Title(), "User ID");
    auto update = std::dynamic_pointer_cast<Core::Admin::Button>(idGroup->Cheats().at(1));
    auto unset = std::dynamic_pointer_cast<Core::Admin::Button>(idGroup->Cheats().at(2));
    ASSERT_TRUE(update && unset);

    session.manager->JoinSaveThread();
    update->Execute({});
    const std::string id = session.preferences->GetString("System.Profile.ID");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(session.manager->UserID(), id);
    session.manager->JoinSaveThread();
    EXPECT_NE(ReadFile("Profile.json").find(id), std::string::npos);

    unset->Execute({});
    EXPECT_FALSE(session.preferences->HasKey("System.Profile.ID"));
    EXPECT_EQ(session.manager->UserID(), kDeviceUser);
    session.manager->JoinSaveThread();
}

class LooseProfile : public ProfileRecord {
public:
    template <class V>
    void Describe(V&) {}
};

TEST_F(ProfileManagerTest, FetchingAnUnregisteredRecordClassIsAnError) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_THROW(session.manager->Get<LooseProfile>(), std::logic_error);
}

TEST_F(ProfileManagerTest, UsingTheManagerBeforeAProfileIsInstalledIsAnError) {
    ProfileSession session(folder);
    EXPECT_THROW(session.manager->UserID(), std::logic_error);
    loop.StepFrames(2);  // the late tick waits for a profile
    EXPECT_FALSE(fs::exists(folder / "Profile.json"));
}

}  // namespace
}  // namespace ProfileTests
