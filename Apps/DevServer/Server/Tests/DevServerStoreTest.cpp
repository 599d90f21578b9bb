/*
 * Checks what the server's data folder carries across restarts, resets and damaged files. The
 * tests change state through HTTP requests, restart the server over the same folder and read the
 * state back, mostly through Read, which gathers it into a Kept for comparison. Where a test edits
 * a store file by hand, it destroys the server first and lets the next start load the edit. A
 * restart with false keeps the folder's contents, and one with true clears them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Log/LogCapture.h"
#include "ServerUnderTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Puts the player "me" into tournament "t1"; Read looks for this same pair.
constexpr const char* Insert =
    R"({"tournament":"t1","user":{"id":"me","nickname":"N"},"data":{},"matchmaking":{},"timelapse":0,"timestamp":0,"useClientTimeAsServer":"false"})";
// Forces "me" into the cohort "double", which differs from the "control" seen when nothing is
// stored, so the two states can be told apart.
constexpr const char* Enforce = R"({"user_id":"me","ab_test":"daily_quests_reward","cohort":"double"})";

// A snapshot of one value from each of four stored things: a leaderboard entry, a level, an
// enforced cohort and the epoch, seen as the first campaign's start.
struct Kept {
    bool leaderboard = false;
    bool level = false;
    std::string cohort;
    std::int64_t from = 0;
};

// What the server holds for the player "me", read through its exchanges.
Kept Read(ServerUnderTest& server) {
    Kept kept;
    // The question is asked as "someone", so finding "me" among the users can't come from the
    // asking itself.
    auto select = ServerUnderTest::Json(server.Post(
        "/leaderboard/select/lb-t1",
        R"({"tournament":"t1","user":{"id":"someone"},"data":{},"matchmaking":{},"timelapse":0,"timestamp":0,"useClientTimeAsServer":"false"})"));
    // An answer without "users" reads as false here, because contains on a null value is false.
    kept.leaderboard = select["users"].contains("me");
    kept.level = server.Get("/levels/level?group=g&level=l&version=1")->status == 200;
    auto manifest =
        ServerUnderTest::Json(server.Post("/liveops/manifest?environment=production", R"({"user_id":"me"})"));
    // Indexing a missing entry yields null, and converting null to a string or number throws, so a
    // manifest without these fields fails the test instead of leaving defaults.
    kept.cohort = manifest["abtests"][0]["cohort"];
    kept.from = manifest["campaigns"][0]["distribution"]["from"];
    return kept;
}

TEST(DevServerStoreTest, ARestartKeepsWhatWasSentAndAResetClearsIt) {
    ServerUnderTest server("restart");
    ASSERT_EQ(server.Post("/leaderboard/insert", Insert)->status, 200);
    ASSERT_EQ(server.Post("/levels/group/create?group=g", "")->status, 200);
    ASSERT_EQ(server
                  .Post("/levels/level/create?group=g&level=l&version=1",
                        R"({"groupId":"g","id":"l","data":{},"meta":{}})")
                  ->status,
              200);
    ASSERT_EQ(server.Post("/liveops/abtest/enforce?environment=production", Enforce)->status, 200);
    // The snapshot is checked before the restart too, so a later match can't be two equally empty
    // states.
    const Kept before = Read(server);
    EXPECT_TRUE(before.leaderboard);
    EXPECT_TRUE(before.level);
    EXPECT_EQ(before.cohort, "double");

    server.Restart(false);
    const Kept after = Read(server);
    EXPECT_TRUE(after.leaderboard);
    EXPECT_TRUE(after.level);
    EXPECT_EQ(after.cohort, "double");
    EXPECT_EQ(after.from, before.from) << "the epoch is kept";

    // The campaigns' times are offsets from the stored epoch.
    server.server.reset();
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the restart reads it.
    std::ofstream(server.data / "epoch.json", std::ios::trunc) << R"({"epoch": 1000})";
    server.Restart(false);
    // The first campaign starts exactly at the planted 1000, so its own offset is zero.
    EXPECT_EQ(Read(server).from, 1000);

    server.Restart(true);
    const Kept reset = Read(server);
    EXPECT_FALSE(reset.leaderboard);
    EXPECT_FALSE(reset.level);
    EXPECT_EQ(reset.cohort, "control");
    // The reset also replaces the planted epoch with a later one.
    EXPECT_GT(reset.from, 1000);
}

// The saga's reserved level is there from the start with an empty list; a saga saved to it
// survives a restart and a reset empties it again.
TEST(DevServerStoreTest, TheSagaLevelIsServedFromTheStartAndAStoredSagaIsKept) {
    ServerUnderTest server("saga");
    const auto catalogue = ServerUnderTest::Json(server.Get("/levels"));
    // ordered_json keeps keys in a sequence and compares them in that order, so the key order of
    // the answer counts as well as the values.
    EXPECT_EQ(
        catalogue,
        Json::parse(
            R"({"data":[{"groupID":"balance","levels":[{"groupID":"balance","levelID":"saga_loop"}]}]})"));
    const char* Level = "/levels/level?group=balance&level=saga_loop&version=1";
    EXPECT_EQ(ServerUnderTest::Json(server.Get(Level)), Json::parse(R"({"data":{"Entries":[]}})"));

    const std::string saga = R"({"Entries":[{"Level":"L2","IsLoop":false,"Difficulty":1}]})";
    ASSERT_EQ(server
                  .Post("/levels/level/save?group=balance&level=saga_loop&version=1",
                        R"({"groupId":"balance","id":"saga_loop","data":)" + saga + R"(,"meta":null})")
                  ->status,
              200);
    server.Restart(false);
    // Compares just the data part, since the saga was saved inside an envelope with ids and meta.
    EXPECT_EQ(ServerUnderTest::Json(server.Get(Level))["data"], Json::parse(saga));
    server.Restart(true);
    EXPECT_EQ(ServerUnderTest::Json(server.Get(Level)), Json::parse(R"({"data":{"Entries":[]}})"));
}

TEST(DevServerStoreTest, AnUnreadableFileIsSetAsideAndItsStoreStartsEmpty) {
    ServerUnderTest server("unreadable");
    ASSERT_EQ(server.Post("/leaderboard/insert", Insert)->status, 200);
    server.server.reset();
    // Two kinds of damage: a document cut off in the middle of a value, and below it 400 opening
    // brackets that are never closed.
    std::ofstream(server.data / "leaderboards.json", std::ios::trunc) << R"({"t1": {"id": )";
    std::ofstream(server.data / "cohorts.json", std::ios::trunc) << std::string(400, '[');
    // The capture has to exist before the restart, because the files are read, and the complaints
    // logged, while the server starts.
    Engine::Log::LogCapture log;
    server.Restart(false);
    EXPECT_TRUE(fs::exists(server.data / "leaderboards.json.unreadable"));
    EXPECT_TRUE(fs::exists(server.data / "cohorts.json.unreadable"));
    // One message for each damaged file.
    EXPECT_EQ(log.Count("could not be read"), 2);
    const Kept kept = Read(server);
    EXPECT_FALSE(kept.leaderboard);
    EXPECT_EQ(kept.cohort, "control");
    // The store writes anew over the set-aside file.
    ASSERT_EQ(server.Post("/leaderboard/insert", Insert)->status, 200);
    std::ifstream in(server.data / "leaderboards.json");
    // Parsing the file from disk shows that the new insert was stored under the original name, not
    // just held in memory.
    EXPECT_TRUE(Json::parse(in)["t1"]["users"].contains("me"));
}

// Each store is replaced through a temporary file: none is left behind, and the file read at
// any moment is a whole document.
TEST(DevServerStoreTest, WritesLeaveNoTemporaryFile) {
    ServerUnderTest server("writes");
    // Repeating the same insert makes the server replace an existing file, not just create one.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(server.Post("/leaderboard/insert", Insert)->status, 200);
    // extension() gives the last suffix alone, so a leftover such as x.json.tmp shows up as .tmp
    // and fails, as would a file set aside as .unreadable.
    for (const auto& entry : fs::recursive_directory_iterator(server.data))
        if (!entry.is_directory()) EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
}

}  // namespace
