/*
 * Checks that stored profiles survive the JSON and data migrations, and that registered JSON steps
 * run only when they should. The fixture tests write a profile file of a chosen version, load it
 * through a session under a chosen app version, then look at the loaded profile, the log and in
 * one case the saved file. The failure test and the parameterised cases skip the session: they
 * call Migrate directly and step the loop until its task completes. Log texts are compared
 * literally, so rewording a migration message breaks tests here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/Json.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/Tests/ProfileSession.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/App/ProfileDataMigration.h"
#include "Game/App/ProfileJsonMigration.h"

namespace Game::App {
namespace {

using Core::Json::Version;
using Core::Profile::Profile;

// A stored profile of that app version (none: the key left out) with one record to keep.
std::string StoredProfile(std::optional<std::string> version, std::size_t padding = 0) {
    // Done before the profile is built and serialised. Several tests in one process call this
    // helper, so the registration gets repeated.
    Core::Profile::ProfileRecordTypes::Register();
    Profile profile("player-1", 1'700'000'000);
    profile.Get<Core::Interface::Profile::StorageProfile>()->Set("coins", 42);
    if (padding)
        profile.Get<Core::Interface::Profile::StorageProfile>()->Set("padding", std::string(padding, 'p'));
    // The profile goes to text and back to plain JSON so that its version key can be edited
    // freely: replaced by any string or removed, which the typed profile would not show as
    // plainly.
    nlohmann::ordered_json json = Core::Json::Json::Deserialize(Core::Json::Json::Serialize(profile));
    if (version)
        json["CurrentVersion"] = *version;
    else
        json.erase("CurrentVersion");
    return json.dump();
}

// Keeps the matching lines in their original order, so comparing the result with a list also
// checks the order of the messages.
std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& fragment) {
    std::vector<std::string> kept;
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) kept.push_back(line);
    return kept;
}

// Holds the migrations, the session and a log capture for one test. LoadUnder registers no JSON
// step; a test that needs one builds the session itself.
class ProfileMigrationTest : public ProfileTests::ProfileTest {
protected:
    // Loads the stored profile through both migrations under that app version.
    bool LoadUnder(const std::string& appVersion) {
        json = std::make_shared<ProfileJsonMigration>();
        data = std::make_shared<ProfileDataMigration>();
        // Captures the version by value, because the callback is stored and may be called after
        // the caller's string is gone.
        data->SetAppVersion([appVersion] { return appVersion; });
        session =
            std::make_unique<ProfileTests::ProfileSession>(folder, ProfileTests::SessionOptions{json, data});
        return session->Load(loop);
    }
    void TearDown() override {
        // The session is released before the base class tears down; as a plain member it would
        // live on until the fixture's destructor, which runs after TearDown.
        session.reset();
        ProfileTest::TearDown();
    }
    // Needs a loaded session. A missing record reads as -1, which cannot be mistaken for the
    // stored 42.
    int Coins() const {
        return session->manager->Get<Core::Interface::Profile::StorageProfile>()->GetInt("coins", -1);
    }

    std::shared_ptr<ProfileJsonMigration> json;
    std::shared_ptr<ProfileDataMigration> data;
    std::unique_ptr<ProfileTests::ProfileSession> session;
    Engine::Log::LogCapture log;
};

TEST_F(ProfileMigrationTest, AnOlderProfileIsMigratedAndStampedWithTheRunningVersion) {
    WriteFile(Profile::FILE_NAME, StoredProfile("1.2.0"));
    ASSERT_TRUE(LoadUnder("1.3.0"));
    // The whole list is compared, so an extra, missing or reordered migration line fails. The JSON
    // migration logs its start and end even with no step registered.
    EXPECT_EQ(Only(log.Texts(), "Migration"),
              (std::vector<std::string>{
                  "[Profile] Json Migration Started", "[Profile] Json Migration Complete!",
                  "[Profile] Data Migration Started. Current version: 1.2.0",
                  "[Profile] Data Migration: 1.2.0 -> 1.3.0", "[Profile] Data Migration Complete!"}));
    EXPECT_EQ(session->manager->CurrentVersion(), Version(1, 3, 0));
    EXPECT_EQ(Coins(), 42);
    // Up to here the new version was seen only in memory; after this save the file itself must
    // carry it.
    session->StepAndSave(loop);
    EXPECT_EQ(Core::Json::Json::Deserialize(ReadFile(Profile::FILE_NAME))["CurrentVersion"], "1.3.0");
}

TEST_F(ProfileMigrationTest, AProfileAtTheRunningVersionIsNotRestamped) {
    WriteFile(Profile::FILE_NAME, StoredProfile("1.3.0"));
    ASSERT_TRUE(LoadUnder("1.3.0"));
    // The colon and the space matter: they match the line that reports a version change, but not
    // the "Started" and "Complete!" lines.
    EXPECT_EQ(log.Count("[Profile] Data Migration: "), 0);
    EXPECT_TRUE(log.Contains("[Profile] Data Migration Complete!"));
}

// A profile without a version used to fail the migration, and the loader then replaced it
// with a new one; it is the oldest profile there is.
TEST_F(ProfileMigrationTest, AProfileWithoutAVersionIsMigratedFromTheOldestAndKept) {
    WriteFile(Profile::FILE_NAME, StoredProfile(std::nullopt));
    json = std::make_shared<ProfileJsonMigration>();
    std::vector<std::string> ran;
    // Even a step for a version as low as 0.1.0 must run when the key is absent. Each run adds to
    // the list, so the comparison below also proves that it ran just once.
    json->AddStep(Version(0, 1, 0),
                  [&ran](nlohmann::ordered_json profile) -> Engine::Tasks::Task<nlohmann::ordered_json> {
                      ran.push_back("0.1.0");
                      co_return profile;
                  });
    data = std::make_shared<ProfileDataMigration>();
    data->SetAppVersion([] { return std::string("1.3.0"); });
    session =
        std::make_unique<ProfileTests::ProfileSession>(folder, ProfileTests::SessionOptions{json, data});
    ASSERT_TRUE(session->Load(loop));
    EXPECT_EQ(ran, std::vector<std::string>{"0.1.0"});
    EXPECT_EQ(Coins(), 42);
    EXPECT_EQ(session->manager->CurrentVersion(), Version(1, 3, 0));
    EXPECT_EQ(session->initializer->calls, 0);
}

// An app version that does not parse used to fail the migration and cost the profile.
TEST_F(ProfileMigrationTest, AnUnreadableAppVersionLeavesTheStampOutAndTheLoadGoesOn) {
    WriteFile(Profile::FILE_NAME, StoredProfile("1.2.0"));
    ASSERT_TRUE(LoadUnder("dev-build"));
    EXPECT_EQ(Coins(), 42);
    // The stored version stays as it was: neither the unreadable text nor a default replaces it.
    EXPECT_EQ(session->manager->CurrentVersion(), Version(1, 2, 0));
    EXPECT_TRUE(log.Contains("[Profile] Data Migration: the app version 'dev-build' does not parse"));
    EXPECT_EQ(session->initializer->calls, 0);
}

// The failure line used to carry the whole profile, megabytes of the player's data.
TEST_F(ProfileMigrationTest, AFailedJsonMigrationLogsAShortExcerptOfTheText) {
    // The padding adds 65,536 characters, so a log line holding the whole text could not stay
    // under the 400 checked below.
    const std::string text = StoredProfile("1.2.0", 64 * 1024);
    json = std::make_shared<ProfileJsonMigration>();
    json->AddStep(Version(1, 3, 0),
                  [](nlohmann::ordered_json) -> Engine::Tasks::Task<nlohmann::ordered_json> {
                      throw std::runtime_error("step failed");
                      // Never reached, but the co_return makes this lambda a coroutine: the
                      // exception then ends up in the returned task instead of leaving the call
                      // directly.
                      co_return nlohmann::ordered_json();
                  });
    auto task = json->Migrate(text);
    ProfileTests::ProfileSession::StepUntil(loop, [&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsCompleted());
    // Result rethrows the step's exception with its type intact, so logging the failure must not
    // swallow or replace it.
    EXPECT_THROW(task.Result(), std::runtime_error);
    // The serialised profile begins with a brace, so this fragment picks the line with the excerpt
    // and not the "Started" line.
    const auto lines = Only(log.Texts(), "[Profile] Json Migration {");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 400u);
    // The line must also state the full size of the text, since the excerpt alone does not show
    // it.
    EXPECT_NE(lines[0].find(std::to_string(text.size()) + " bytes"), std::string::npos);
}

// One pairing of a profile version with a step version, and whether the step is expected to run.
struct StepCase {
    const char* profileVersion;
    const char* stepVersion;
    bool runs;
};

class JsonStepCases : public testing::TestWithParam<StepCase> {
protected:
    Engine::Runtime::TestLoop loop;
};

TEST_P(JsonStepCases, AStepRunsOnlyForOlderProfiles) {
    const StepCase& c = GetParam();
    auto migration = std::make_shared<ProfileJsonMigration>();
    bool ran = false;
    // The parse result is dereferenced unchecked, so each stepVersion in the table must parse.
    // Only a profileVersion may be unreadable.
    migration->AddStep(*Version::TryParse(c.stepVersion),
                       [&ran](nlohmann::ordered_json profile) -> Engine::Tasks::Task<nlohmann::ordered_json> {
                           ran = true;
                           profile["Migrated"] = true;
                           co_return profile;
                       });
    // The profile here is just the version key; no other field is needed for choosing the steps.
    auto task = migration->Migrate(nlohmann::ordered_json{{"CurrentVersion", c.profileVersion}}.dump());
    // The only owner lets go while the migration runs: the task keeps it.
    migration.reset();
    ProfileTests::ProfileSession::StepUntil(loop, [&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Two separate checks: that the step was called, and that the object it returned, not the
    // input, made it into the resulting text.
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(Core::Json::Json::Deserialize(task.Result()).contains("Migrated"), c.runs);
}

// The step's version must be strictly higher: 1.4.9 runs the 1.5.0 step, while 1.5.0 and 1.5.1 do
// not. "1.2" runs the 1.2.0 step, so a version with its third part left out ranks below the same
// one ending in 0. Unreadable text runs nothing and the migration still succeeds.
INSTANTIATE_TEST_SUITE_P(Versions, JsonStepCases,
                         testing::Values(StepCase{"1.4.9", "1.5.0", true}, StepCase{"1.5.0", "1.5.0", false},
                                         StepCase{"1.5.1", "1.5.0", false}, StepCase{"1.2", "1.2.0", true},
                                         StepCase{"not a version", "1.5.0", false}));

}  // namespace
}  // namespace Game::App
