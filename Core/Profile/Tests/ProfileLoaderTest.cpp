/*
 * Checks what loading makes of a stored profile: taken whole, taken without a damaged record,
 * migrated, or kept aside as Profile.json.corrupt-* while a new profile starts. Most tests write
 * Profile.json, build a ProfileSession on the folder, run Load on the test's loop and then look at
 * the manager, the signals, the log and the files. Load succeeds for damaged files too, so the
 * outcome shows in IsInitial and in the file kept aside. The last test takes the way through the
 * installers and the setup manager instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Profile/ProfileInstaller.h"
#include "Core/Setup/SetupInstaller.h"
#include "Engine/Log/LogCapture.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::StorageProfile;

class ProfileLoaderTest : public ProfileTest {
protected:
    // Exactly one file may be kept, with its text unchanged. Called again after a save, it also
    // shows that the save neither touched that file nor added another.
    void ExpectKeptAside(const std::string& original) {
        const auto kept = FilesStartingWith("Profile.json.corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), original);
    }
};

TEST_F(ProfileLoaderTest, AnUnparsableFileIsKeptAsideAndANewProfileStarts) {
    // The text breaks off inside the "__type" string, after a user id that the log can be searched
    // for.
    const std::string broken = R"({"UserID":"secret-player-7","Records":{"StorageProfile":{"__type":"Stor)";
    WriteFile("Profile.json", broken);
    Engine::Log::LogCapture log;
    ProfileSession session(folder);

    ASSERT_TRUE(session.Load(loop));

    EXPECT_TRUE(session.manager->IsInitial());
    // A profile that replaces an unreadable one goes through the initializer like that of a new
    // player.
    EXPECT_EQ(session.initializer->calls, 1);
    EXPECT_EQ(session.signals->loaded, 1);
    ExpectKeptAside(broken);
    // The user id and the error are logged, never the stored content.
    EXPECT_EQ(log.Count("[Profile] " + std::string(DeviceUser) + " "), 1);
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find("secret-player-7"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains("[Profile] The unreadable profile is kept as Profile.json.corrupt-"));

    session.StepAndSave(loop);  // the fresh profile is written beside the kept file
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadFile("Profile.json"))["Initial"], true);
    ExpectKeptAside(broken);
}

// Throws an error whose text is the whole input.
class EchoingJsonMigration : public Core::Profile::IProfileJsonMigration {
public:
    Engine::Tasks::Task<std::string> Migrate(std::string text) override {
        throw std::runtime_error("cannot migrate " + text);
        // Never reached, but it makes the function a coroutine, so the error goes to the task's
        // promise instead of straight out of the call.
        co_return text;
    }
};

TEST_F(ProfileLoaderTest, ALongErrorIsLoggedAsAShortExcerpt) {
    // Errors quote what they stopped at: here a record key of 64 KiB, or the whole text.
    const std::string key(64 * 1024, 'k');
    // This is valid JSON. Without a migration only the record fails, because 5 is not an object,
    // and its key of 65,536 letters is what the log would repeat; with the echoing migration the
    // error holds the whole text.
    const std::string stored = R"({"UserID":"u","Records":{")" + key + R"(":5}})";
    struct Case {
        const char* name;
        std::shared_ptr<Core::Profile::IProfileJsonMigration> migration;
    };
    for (const Case& c :
         {Case{"parse", nullptr}, Case{"migration", std::make_shared<EchoingJsonMigration>()}}) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder, as a file kept aside by the case before would spoil the
        // count of one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile("Profile.json", stored);
        Engine::Log::LogCapture log;
        ProfileSession session(folder, {c.migration, nullptr});

        ASSERT_TRUE(session.Load(loop));

        ExpectKeptAside(stored);
        const std::string prefix = "[Profile] " + std::string(DeviceUser) + " ";
        ASSERT_EQ(log.Count(prefix), 1);
        for (const std::string& line : log.Texts()) {
            // A search that may match only at position 0 is a test for the prefix; other lines are
            // not measured.
            if (line.rfind(prefix, 0) != 0) continue;
            // The limit covers the whole line, prefix included, and the failure message is cut to
            // the same length.
            EXPECT_LE(line.size(), 400u) << line.substr(0, 400);
        }
    }
}

TEST_F(ProfileLoaderTest, FilesThatHoldNoProfileAreKeptAside) {
    // Three kinds of text: blank ones, valid JSON that is not an object, and objects with a member
    // whose value does not fit. "Records" as 5 belongs to the last kind, since the records
    // converter forgives a bad record but not a bad container.
    const std::vector<std::string> texts = {"",
                                            "  \n",
                                            "null",
                                            "[1,2]",
                                            "42",
                                            R"({"SaveID":"many"})",
                                            R"({"InstallVersion":"2"})",
                                            R"({"Records":5})"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile("Profile.json", text);
        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop));
        EXPECT_TRUE(session.manager->IsInitial());
        ExpectKeptAside(text);
    }
}

TEST_F(ProfileLoaderTest, AnUnreadableFileIsKeptAsideToo) {
    // The inner directory makes the outer one non-empty, so finding it again under the new name
    // shows that the whole tree was moved.
    fs::create_directories(folder / "Profile.json" / "inside");  // exists, cannot be read as a file
    Engine::Log::LogCapture log;
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_TRUE(session.manager->IsInitial());
    const auto kept = FilesStartingWith("Profile.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / kept[0] / "inside"));
    EXPECT_TRUE(log.Contains("[Profile] " + std::string(DeviceUser) + " Profile.json can't be read: "));
    // The save can put a regular file here only because the directory has left that name.
    session.StepAndSave(loop);
    EXPECT_TRUE(fs::is_regular_file(folder / "Profile.json"));
}

// A record beside StorageProfile, with members of a few kinds.
class NoteProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        // These names are the JSON keys that the stored notes below use.
        v("Text", text);
        v("Count", count);
        v("Marks", marks);
    }
    std::string text;
    int count = 0;
    std::vector<int> marks;
};

// One record that cannot be read costs only itself: the file is kept aside as a whole one
// would be, the record is named in the log, the header and the other records load, and the
// damaged record starts fresh.
TEST_F(ProfileLoaderTest, ARecordThatCannotBeReadStartsFreshAndTheOthersLoad) {
    // Without this the note would be dropped as an unknown class, with no error to log and nothing
    // to load in the cases that damage the other record.
    Core::Json::JsonPolymorphBuilder::Register<NoteProfile>("ProfileTests.NoteProfile, Tests",
                                                            Core::Json::JsonPolymorphAttribute());
    const std::string storage = R"({"__type":"StorageProfile","Storage":{"haptic":"1"}})";
    const std::string note = R"({"__type":"NoteProfile","Text":"kept","Count":4,"Marks":[1,2]})";
    struct Case {
        const char* damaged;  // the record that cannot be read
        std::string text;     // its stored text
    };
    // The first three values are not objects and fail before any tag is read; the others carry a
    // good tag and fail in a member. 2147483648 is one above the largest 32-bit int, so it has to
    // be refused and not wrapped to a negative count.
    const std::vector<Case> cases = {
        {"StorageProfile", "5"},
        {"StorageProfile", R"("StorageProfile")"},
        {"StorageProfile", "[1]"},
        {"StorageProfile", R"({"__type":"StorageProfile","Storage":5})"},
        {"StorageProfile", R"({"__type":"StorageProfile","Storage":{"haptic":[1]}})"},
        {"NoteProfile", R"({"__type":"NoteProfile","Count":"many"})"},
        {"NoteProfile", R"({"__type":"NoteProfile","Count":2147483648})"},
        {"NoteProfile", R"({"__type":"NoteProfile","Text":false})"},
        {"NoteProfile", R"({"__type":"NoteProfile","Marks":{"a":1}})"},
        {"NoteProfile", R"({"__type":"NoteProfile","Marks":[1,"x"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const bool storageDamaged = std::string(c.damaged) == "StorageProfile";
        // The damaged text takes the place of its own record and the other record stays whole.
        // With "Count":"many" in the note, for example, StorageProfile still holds haptic "1" and
        // the header still says SaveID 7.
        const std::string stored = R"({"UserID":"stored-user","SaveID":7,"CurrentVersion":"1.3","Records":{)"
                                   R"("StorageProfile":)" +
                                   (storageDamaged ? c.text : storage) + R"(,"NoteProfile":)" +
                                   (storageDamaged ? note : c.text) + "}}";
        WriteFile("Profile.json", stored);
        Engine::Log::LogCapture log;
        ProfileSession session(folder);

        ASSERT_TRUE(session.Load(loop));

        // The header was read, so this is still the stored player's profile and the initializer
        // must not run on it.
        EXPECT_FALSE(session.manager->IsInitial());
        EXPECT_EQ(session.initializer->calls, 0);
        EXPECT_EQ(session.signals->loaded, 1);
        EXPECT_EQ(session.manager->UserID(), "stored-user");
        EXPECT_EQ(session.manager->SaveID(), 7);
        EXPECT_EQ(session.manager->CurrentVersion(), Core::Json::Version(1, 3));
        ExpectKeptAside(stored);
        EXPECT_EQ(log.Count(std::string("[Profile] ") + DeviceUser + " The record " + c.damaged +
                            " can't be read and starts fresh: "),
                  1);
        // The single error is the one counted above, so the whole record and the header raised
        // none.
        EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
        // Get makes a fresh record where the damaged one was left out, which is why both can be
        // expected in the saved file below.
        auto kept = session.manager->Get<StorageProfile>();
        auto notes = session.manager->Get<NoteProfile>();
        if (storageDamaged) {
            EXPECT_TRUE(kept->Storage().empty());
            EXPECT_EQ(notes->text, "kept");
            EXPECT_EQ(notes->count, 4);
            EXPECT_EQ(notes->marks, (std::vector<int>{1, 2}));
        } else {
            EXPECT_EQ(kept->GetString("haptic"), "1");
            EXPECT_EQ(notes->text, "");
            EXPECT_EQ(notes->count, 0);
        }

        session.StepAndSave(loop);  // the profile as it loaded replaces the damaged file
        const auto saved = nlohmann::ordered_json::parse(ReadFile("Profile.json"));
        EXPECT_EQ(saved["UserID"], "stored-user");
        EXPECT_EQ(saved["Records"]["StorageProfile"]["__type"], "StorageProfile");
        EXPECT_EQ(saved["Records"]["NoteProfile"]["__type"], "NoteProfile");
        ExpectKeptAside(stored);
    }
}

class UpgradingJsonMigration : public Core::Profile::IProfileJsonMigration {
public:
    Engine::Tasks::Task<std::string> Migrate(std::string text) override {
        // Noted before the switch is looked at, so a rejected text is in the list too.
        seen.push_back(text);
        if (fail) throw std::runtime_error("CurrentVersion does NOT exist");
        auto json = nlohmann::ordered_json::parse(text);
        // Differs from the stored SaveID of 1, so a 3 in the manager proves that the returned text
        // was loaded and not the file's.
        json["SaveID"] = 3;
        co_return json.dump();
    }
    std::vector<std::string> seen;
    bool fail = false;
};

class RaisingDataMigration : public Core::Profile::IProfileDataMigration {
public:
    Engine::Tasks::Task<std::shared_ptr<Core::Profile::Profile>> Migrate(
        std::shared_ptr<Core::Profile::Profile> profile) override {
        ++calls;
        // Changes the profile object itself, after it was read from JSON.
        profile->SetCurrentVersion(Core::Json::Version(9, 0));
        co_return profile;
    }
    int calls = 0;
};

TEST_F(ProfileLoaderTest, TheMigrationsRunOnAStoredProfileOnly) {
    const std::string stored = R"({"UserID":"u","SaveID":1,"CurrentVersion":"1.0","Records":{}})";
    // Both sessions share these two objects, so their counts run on: nothing after the start
    // without a file, one call each after the stored profile.
    auto json = std::make_shared<UpgradingJsonMigration>();
    auto data = std::make_shared<RaisingDataMigration>();
    {
        ProfileSession fresh(folder, {json, data});
        ASSERT_TRUE(fresh.Load(loop));
        EXPECT_TRUE(json->seen.empty());
        EXPECT_EQ(data->calls, 0);
    }
    // Written once the first session is gone, over whatever that session may have saved.
    WriteFile("Profile.json", stored);
    ProfileSession session(folder, {json, data});
    ASSERT_TRUE(session.Load(loop));
    ASSERT_EQ(json->seen.size(), 1u);
    EXPECT_EQ(json->seen[0], stored);
    EXPECT_EQ(data->calls, 1);
    // The 3 comes from the JSON migration and the 9.0 below from the data migration, so the
    // results of both reached the manager.
    EXPECT_EQ(session.manager->SaveID(), 3);
    EXPECT_EQ(session.manager->CurrentVersion(), Core::Json::Version(9, 0));
    EXPECT_FALSE(session.manager->IsInitial());
}

TEST_F(ProfileLoaderTest, WithoutMigrationsTheStoredVersionStays) {
    WriteFile("Profile.json", R"({"UserID":"u","CurrentVersion":"0.9.1","Records":{}})");
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    // All three parts come back, and loading does not raise the version by itself.
    EXPECT_EQ(session.manager->CurrentVersion().ToString(), "0.9.1");
}

TEST_F(ProfileLoaderTest, ARejectingMigrationKeepsTheFileAside) {
    const std::string stored = R"({"UserID":"u","Records":{}})";
    WriteFile("Profile.json", stored);
    auto json = std::make_shared<UpgradingJsonMigration>();
    // The stored text is valid, so the rejection is the only reason left for keeping it aside.
    json->fail = true;
    ProfileSession session(folder, {json, nullptr});
    ASSERT_TRUE(session.Load(loop));
    EXPECT_TRUE(session.manager->IsInitial());
    ExpectKeptAside(stored);
}

TEST_F(ProfileLoaderTest, TheStoredTimelapseMovesTheGameClock) {
    WriteFile("Profile.json", R"({"UserID":"u","Timelapse":86400,"Records":{}})");
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    EXPECT_EQ(Core::Common::TimeMachine::Timelapse(), 86400);
    EXPECT_EQ(session.manager->Timelapse(), 86400);
    // The clock's shift is static and outlives the session, so it is put back for the tests that
    // run later in this process.
    Core::Common::TimeMachine::SetTimelapse(0);
}

TEST_F(ProfileLoaderTest, TheInstallerSetsTheProfileUpThroughTheSetupManager) {
    // No ProfileSession prepares things here, so the record classes are registered by hand, before
    // the setup loads the profile.
    Core::Profile::ProfileRecordTypes::Register();
    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    auto project = root->CreateChild("Project");
    // Points the preferences at the test's folder.
    project->Bind<Engine::Prefs::Preferences>().FromInstance(
        std::make_shared<Engine::Prefs::Preferences>(folder));
    project->Install<Core::Setup::SetupInstaller>();
    project->Install<Core::Profile::ProfileInstaller>();
    // Comes after both installers, so that everything they bind is known when the roots are
    // resolved.
    project->ResolveRoots();
    Engine::Log::LogCapture log;

    auto setup = project->Resolve<Core::Interface::Setup::ISetupManager>();
    auto ready = setup->Setup({Core::Interface::Setup::SetupID::Profile}, nullptr);
    // The task moves on as this thread steps the loop, so the test steps until it is done instead
    // of blocking on it.
    ProfileSession::StepUntil(loop, [&] { return ready.IsCompleted(); });

    ASSERT_TRUE(ready.IsCompletedSuccessfully());
    EXPECT_TRUE(setup->IsReady(Core::Interface::Setup::SetupID::Profile));
    bool logged = false;
    for (const std::string& line : log.Texts()) {
        // The pattern has to fit the whole line; the time differs from run to run, so anything is
        // taken before "ms". One match is enough, and later lines cannot undo it.
        logged =
            logged || std::regex_match(line, std::regex(R"(\[Loading\] ProfileLoader: success! \(.*ms\))"));
    }
    EXPECT_TRUE(logged);
    auto manager = project->Resolve<Core::Interface::Profile::IProfileManager>();
    EXPECT_TRUE(manager->IsInitial());
    // The profile that the setup loaded can be used through the interface at once, and teardown
    // follows with this change just made.
    manager->Get<StorageProfile>()->Set("haptic", 1);
    // The child container goes before the root it was created from.
    project->Teardown();
    root->Teardown();
}

}  // namespace
}  // namespace ProfileTests
