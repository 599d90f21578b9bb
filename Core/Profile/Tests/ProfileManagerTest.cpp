/*
 * Runs the profile manager against real files: a test builds a ProfileSession over the fixture's
 * scratch folder, usually loads it, changes records through Get and steps the loop so that the
 * late tick can start a save. Saves run on a thread of their own, so that thread is joined before
 * Profile.json or a writer's notes are read. Loading leaves one save due, which several tests use
 * up with a first StepAndSave before they count anything. Tests that must count, hold or fail a
 * save replace the writer with SetWriter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/Time.h"
#include "GatedWriter.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::ProfileRecord;
using Core::Interface::Profile::StorageProfile;
using Core::Persistence::Persistence;

class ProfileManagerTest : public ProfileTest {};

// The inner block tears the first session down before the second one opens the same folder. The
// file left behind says Initial is true, yet the restarted manager reports false: the flag tells
// whether this run made the profile, and the next save writes false over it.
TEST_F(ProfileManagerTest, FirstStartIsInitialAndARestartIsNot) {
    std::string userSeed;
    {
        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop));
        EXPECT_TRUE(session.manager->IsInitial());
        EXPECT_EQ(session.initializer->calls, 1);
        EXPECT_EQ(session.signals->loaded, 1);
        EXPECT_EQ(session.manager->UserID(), DeviceUser);
        EXPECT_EQ(session.manager->SaveID(), 0);
        userSeed = session.manager->UserSeed();

        session.StepAndSave(loop);
        const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"));
        EXPECT_EQ(saved["Initial"], true);
        EXPECT_EQ(saved["SaveID"], 0);
        EXPECT_EQ(saved["UserID"], DeviceUser);
        // ordered_json keeps the keys in file order, so begin() is the first key written; plain
        // json would sort them.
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

    // The raw text is searched because the position of __type is part of what is checked. The bool
    // true appears as the text 1.
    EXPECT_NE(ReadFile("Profile.json")
                  .find(R"("StorageProfile":{"__type":"StorageProfile","Storage":{"haptic":"1"}})"),
              std::string::npos)
        << ReadFile("Profile.json");
}

// GoneProfile has no registered class, so its record is skipped while the ids, versions and the
// StorageProfile record beside it load normally. The next save writes the records held in memory,
// so the dropped one then leaves the file too.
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
    EXPECT_EQ(session.manager->UserID(), DeviceUser);
    EXPECT_TRUE(log.Contains("[Profile] User ID is EMPTY"));
}

// Both Set calls come before the next frame and raise the same static flag, which holds no count,
// so they cost one write. The second StepAndSave shows that no further save was left waiting.
TEST_F(ProfileManagerTest, ChangingAFieldAndBackInOneFrameStillSavesOnce) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);
    int writes = 0;
    // The writer runs on the save thread, but a plain int is enough because StepAndSave joins that
    // thread before the test reads the count.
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

// The steps are worked out to end at 10.7 and then 20.3 seconds, far enough from a whole second
// for float rounding not to matter. The gap between the two saves is 9.6 seconds: adding only its
// whole seconds would give 10 + 9 = 19, so the expected 20 shows that fractions are not lost
// between saves.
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
    // The held save has already taken its text, so this change can only appear in the second one.
    storage->Set("second", 2);
    loop.StepFrames(5);
    EXPECT_EQ(writer.Entered(), 1);  // requests fold into the running save's retry
    EXPECT_TRUE(session.manager->IsSaving());

    writer.Open();
    session.manager->JoinSaveThread();
    loop.Step();  // the first frame after the save has ended starts the next one
    session.manager->JoinSaveThread();
    EXPECT_EQ(writer.Entered(), 2);

    // The ids are not compared with each other, since an id can be reused once its thread has
    // ended.
    const auto threads = writer.Threads();
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_NE(threads[1], std::this_thread::get_id());
    const auto texts = writer.Texts();
    EXPECT_EQ(texts[0].find("second"), std::string::npos);
    EXPECT_NE(texts[1].find(R"("second":"2")"), std::string::npos);
}

// Quit blocks until the held save ends, so another thread has to open the gate. The exact moment
// does not matter: if the held save ends before Quit looks, the late change is still unsaved, and
// the writer is entered twice either way.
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
    // The waits after the first two failures are 1 and 2 seconds, so each 4-second step makes one
    // attempt: three counted errors, but one log line of each kind. The third failure sets a wait
    // of 4 seconds, which the 8-second step below outlasts.
    for (int i = 0; i < 3; ++i) session.StepAndSave(loop, 4.f);  // longer than each wait so far

    EXPECT_FALSE(session.manager->LastSaveSucceeded());
    EXPECT_EQ(log.Count("[Profile] Save failed, retrying: "), 1);
    EXPECT_EQ(log.Count("[Persistence] Exception ("), 1);
    EXPECT_EQ(Persistence::ErrorCount("Is a directory"), 3);

    fs::remove_all(folder / "Profile.json");
    session.StepAndSave(loop, 8.f);
    EXPECT_TRUE(session.manager->LastSaveSucceeded());
    EXPECT_EQ(log.Count("[Profile] Saved again after 3 failed attempts"), 1);
    EXPECT_NE(ReadFile("Profile.json").find(R"("kept":"1")"), std::string::npos);
    session.StepAndSave(loop);
    const int errors = Persistence::ErrorCount("Is a directory");
    session.StepAndSave(loop);
    EXPECT_EQ(Persistence::ErrorCount("Is a directory"), errors);  // no more retries once written
}

// The wait doubles after each failure until 64 would pass the limit and 60 is used. With the first
// attempt 0.25 seconds in, the eight waits add up to 183, so the ninth attempt falls at 183.25 and
// the next is due at 243.25, beyond the first 200 seconds.
TEST_F(ProfileManagerTest, FailedSavesBackOffFromOneSecondDoublingToAMinute) {
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    session.StepAndSave(loop);
    std::atomic<bool> failing = true;
    std::atomic<int> attempts = 0;
    session.manager->SetWriter([&](const std::string&) {
        ++attempts;
        return !failing;
    });
    Engine::Log::LogCapture log;
    using Engine::Runtime::Time;

    // Every frame waits for the save it started, so the attempts are read between saves.
    std::vector<double> times;
    auto stepFor = [&](double seconds) {
        const double end = Time::RealtimeSinceStartup() + seconds;
        while (Time::RealtimeSinceStartup() < end) {
            const int before = attempts;
            // A quarter second is exact in binary and divides each expected wait, so an attempt
            // falls on the frame where its wait ends.
            session.StepAndSave(loop, 0.25f);
            if (attempts > before) times.push_back(Time::RealtimeSinceStartup());
        }
    };
    session.manager->Get<StorageProfile>()->Set("kept", 1);
    stepFor(200.0);

    ASSERT_GE(times.size(), 9u);
    const std::vector<double> waits{1, 2, 4, 8, 16, 32, 60, 60};
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_DOUBLE_EQ(times[i + 1] - times[i], waits[i]) << "after failure " << i + 1;
    EXPECT_EQ(log.Count("[Profile] Save failed, retrying: "), 1);

    failing = false;
    const std::size_t failed = times.size();
    // The retry due at 243.25 falls inside these 60 seconds, which end at 260. It succeeds, so no
    // other attempt follows.
    stepFor(60.0);
    ASSERT_EQ(times.size(), failed + 1);  // one more attempt, and it was written
    EXPECT_TRUE(session.manager->LastSaveSucceeded());
    EXPECT_EQ(log.Count(fmt::format("[Profile] Saved again after {} failed attempts", failed)), 1);

    // A new run of failures starts from one second again and is logged again.
    failing = true;
    times.clear();
    session.manager->Get<StorageProfile>()->Set("kept", 2);
    // The change is tried at 0.25 seconds and again at 1.25; the next wait of 2 seconds would end
    // at 3.25, so exactly two attempts fit.
    stepFor(2.0);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[1] - times[0], 1.0);
    EXPECT_EQ(log.Count("[Profile] Save failed, retrying: "), 2);
}

// An exception that escaped the save thread would end the process through std::terminate, so it
// has to be caught there and counted as a failed save. The second case throws an int, which a
// handler for std::exception does not catch and which carries no message, hence the fixed text.
TEST_F(ProfileManagerTest, AWriterThatThrowsFailsTheSaveOnItsThreadAndIsRetried) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"standard", [] { throw std::runtime_error("no disk"); }, "[Profile] Save failed, retrying: no disk"},
        {"foreign", [] { throw 42; }, "[Profile] Save failed, retrying: unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop));
        session.StepAndSave(loop);
        Engine::Log::LogCapture log;
        session.manager->SetWriter([&](const std::string&) -> bool {
            c.raise();
            return true;
        });
        // The second case loads what the first one saved, so the value must differ between cases:
        // storing an equal text would not raise the dirty flag, and no save would be tried.
        session.manager->Get<StorageProfile>()->Set("kept", c.name);
        session.StepAndSave(loop);
        EXPECT_FALSE(session.manager->LastSaveSucceeded());
        EXPECT_EQ(log.Count(c.logged), 1);

        session.manager->SetWriter(
            [](const std::string& text) { return Persistence::Save("Profile.json", text); });
        session.StepAndSave(loop, 2.f);
        EXPECT_TRUE(session.manager->LastSaveSucceeded());
        EXPECT_NE(ReadFile("Profile.json").find(std::string(R"("kept":")") + c.name), std::string::npos);
    }
}

class ForeignProfile : public ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        v("X", _x);
    }

private:
    int _x = 0;
};

// Unlike an unknown class, ForeignProfile is registered, so the record can be read and only its
// place is wrong. Get puts an empty StorageProfile there and X is lost; the second Get returns
// that same object, and the single log line shows that the replacement happened once.
TEST_F(ProfileManagerTest, ARecordOfAnotherClassUnderARecordsKeyIsReplacedByANewOne) {
    Core::Json::JsonPolymorphBuilder::Register<ForeignProfile>("ProfileTests.ForeignProfile, Tests",
                                                               Core::Json::JsonPolymorphAttribute());
    WriteFile("Profile.json", R"({"UserID":"stored-user","Records":{)"
                              R"("StorageProfile":{"__type":"ForeignProfile","X":3}}})");
    Engine::Log::LogCapture log;
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));

    auto storage = session.manager->Get<StorageProfile>();
    ASSERT_TRUE(storage);
    EXPECT_TRUE(storage->Storage().empty());
    EXPECT_EQ(session.manager->Get<StorageProfile>(), storage);
    EXPECT_EQ(log.Count("[Profile] The record under StorageProfile is a "), 1);
    EXPECT_EQ(session.manager->UserID(), "stored-user");

    storage->Set("haptic", true);
    session.StepAndSave(loop);
    const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"));
    EXPECT_EQ(saved["Records"]["StorageProfile"]["__type"], "StorageProfile");
    EXPECT_EQ(saved["Records"]["StorageProfile"]["Storage"]["haptic"], "1");
}

// Deactivate returns a task whose result is true for the call that turned saving off and false for
// a repeat. Afterwards neither the late tick nor a direct Save touches the file, and the dirty
// flag still ends up cleared, so the change does not stay pending.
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

// The session is built without Load, so its late tick runs while no profile is installed. Asking
// for data throws, but a frame must neither throw nor write a file.
TEST_F(ProfileManagerTest, UsingTheManagerBeforeAProfileIsInstalledIsAnError) {
    ProfileSession session(folder);
    EXPECT_THROW(session.manager->UserID(), std::logic_error);
    loop.StepFrames(2);  // the late tick waits for a profile
    EXPECT_FALSE(fs::exists(folder / "Profile.json"));
}

}  // namespace
}  // namespace ProfileTests
