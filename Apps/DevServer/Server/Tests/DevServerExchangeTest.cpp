/*
 * Drives the server over HTTP with a table of exchanges, each a list of requests followed by a
 * check. The parameterized test starts a server for the case, sends the steps in order and hands
 * the last status and body, with the data folder, to the check. Earlier steps therefore serve as
 * setup, and their effect is judged through the final answer or the stored files. A separate test
 * follows the manifest's campaign URLs back to the same server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ServerUnderTest.h"

namespace {

using Json = nlohmann::ordered_json;

// One request of an exchange. A GET sends the path alone, so body and type matter to the other
// steps only.
struct Step {
    // Compared with "GET"; any other text is sent as a POST.
    const char* method;
    std::string path;
    std::string body;
    std::string type = "application/json";
};

// A row of the table. The name becomes part of the GoogleTest name and is also passed to the
// server under test, so it must be unique and made of letters, digits or underscores.
struct ExchangeCase {
    const char* name;
    std::vector<Step> steps;
    // Checks the last answer (status and body) and the data folder.
    std::function<void(int status, const std::string& body, const std::filesystem::path& data)> check;
};

// Builds a leaderboard request by joining text, without escaping, so the tournament and user must
// not contain quotes or backslashes. The data argument is JSON itself and goes in unquoted:
// R"({"board":400})" ends up as an object, not as a string. The profile is the same for every
// user.
std::string Player(const std::string& tournament, const std::string& user, const std::string& data = "{}") {
    return R"({"tournament":")" + tournament + R"(","user":{"id":")" + user +
           R"(","nickname":"N","avatar":"a","frame":"f"},"data":)" + data +
           R"(,"matchmaking":{},"timelapse":0,"timestamp":0,"useClientTimeAsServer":"false"})";
}

// Gives the lines without their newlines. A file that cannot be opened gives an empty list, so a
// missing log shows up as a failed size check rather than as an exception.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The table is a function-local static, built on first use, so the suite's registration at program
// start does not depend on the initialization order of globals.
const std::vector<ExchangeCase>& Cases() {
    static const std::vector<ExchangeCase> cases = {
        {"AnalyticsBatchOfThreeLinesIsOneJsonLine",
         {{"POST", "/analytics",
           "appName=game&user_id=u1&platform=Linux&version=1.0&batchParams=a%3d1%23is%23b%3d2%23os%23c%23os%"
           "23d",
           "application/x-www-form-urlencoded"}},
         [](int status, const std::string& body, const std::filesystem::path& data) {
             EXPECT_EQ(status, 200);
             EXPECT_EQ(body, "");
             const auto lines = Lines(data / "analytics.jsonl");
             // An ASSERT, because lines[0] below would be out of range on an empty list.
             ASSERT_EQ(lines.size(), 1u);
             const Json line = Json::parse(lines[0]);
             EXPECT_TRUE(line["time"].is_number_integer());
             EXPECT_EQ(line["appName"], "game");
             EXPECT_EQ(line["user_id"], "u1");
             EXPECT_EQ(line["platform"], "Linux");
             EXPECT_EQ(line["version"], "1.0");
             // The form value decodes to "a=1#is#b=2#os#c#os#d". It is split at "#os#" into three
             // entries, while "#is#" stays inside the first one.
             EXPECT_EQ(line["lines"], Json({"a=1#is#b=2", "c", "d"}));
         }},
        // A restart's backlog: a form far past the HTTP library's own 8 KB form limit.
        {"AnalyticsBatchOfFortyKilobytesIsCollected",
         {{"POST", "/analytics",
           "appName=game&user_id=u1&platform=Linux&version=1.0&batchParams=" + std::string(40000, 'x') +
               "%23os%23y",
           "application/x-www-form-urlencoded"}},
         [](int status, const std::string&, const std::filesystem::path& data) {
             EXPECT_EQ(status, 200);
             const auto lines = Lines(data / "analytics.jsonl");
             ASSERT_EQ(lines.size(), 1u);
             // The value decodes to 40000 x's, "#os#" and "y", so two entries are expected.
             // Comparing the whole text also catches a body that was cut short.
             EXPECT_EQ(Json::parse(lines[0])["lines"], Json({std::string(40000, 'x'), "y"}));
         }},
        {"UpdateSetsTheSendersScoreOnTheBoardItNames",
         {{"POST", "/leaderboard/insert", Player("t1", "me")},
          {"POST", "/leaderboard/update/lb-t1", Player("t1", "me", R"({"board":400,"extra":120})")}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             EXPECT_EQ(reply["id"], "lb-t1");
             EXPECT_EQ(reply["tournament"], "t1");
             EXPECT_EQ(reply["data"]["board"]["me"], 400);
             // ordered_json keeps the keys in the order of the reply, so begin() is the first
             // player listed. By name "bot-maple" would precede "me"; here 400 points go ahead of
             // 340.
             EXPECT_EQ(reply["data"]["board"].begin().key(), "me") << "best first";
             EXPECT_EQ(reply["data"]["board"]["bot-maple"], 340) << "the fixture's players";
             EXPECT_EQ(reply["data"]["extra"]["me"], 120);
             EXPECT_EQ(reply["data"]["extra"]["bot-maple"], 0) << "a new board lists every member";
             // Comparing ordered_json objects takes key order into account, so the reply must list
             // nickname, avatar and frame in this order.
             EXPECT_EQ(reply["users"]["me"], Json({{"nickname", "N"}, {"avatar", "a"}, {"frame", "f"}}));
             // The expected total is the sum of both values sent in the update: 400 + 120 = 520.
             EXPECT_EQ(reply["userAttributes"]["me"]["user_global_score"], 520);
             // The place is checked for its type alone, so the case does not depend on how many
             // players rank above.
             EXPECT_TRUE(reply["userAttributes"]["me"]["user_global_place"].is_number_integer());
         }},
        // A numbered run's reply carries the global board of the run numbered one lower.
        {"ANumberedRunCarriesThePreviousRunsGlobalBoard",
         {{"POST", "/leaderboard/insert", Player("lg_1", "me")},
          {"POST", "/leaderboard/update/lb-lg_1", Player("lg_1", "me", R"({"board":50,"global":300})")},
          {"POST", "/leaderboard/insert", Player("lg_2", "other")},
          {"POST", "/leaderboard/insert", Player("lg_12", "other")}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             EXPECT_EQ(reply["tournament"], "lg_12");
             // Runs 1 and 2 exist, but run 11 was never created. Run 1 holds a global score of 300
             // and "lg_1" is a prefix of "lg_12", so matching names by prefix would give a board
             // that is not empty.
             EXPECT_EQ(reply["global_previous"], Json::object()) << "no run 11";
         }},
        {"TheNextRunsReplyListsThePreviousGlobalBoardBestFirst",
         {{"POST", "/leaderboard/insert", Player("lg_1", "me")},
          {"POST", "/leaderboard/update/lb-lg_1", Player("lg_1", "me", R"({"global":300})")},
          {"POST", "/leaderboard/update/lb-lg_1", Player("lg_1", "you", R"({"global":500})")},
          {"POST", "/leaderboard/insert", Player("lg_2", "me")}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             // Checked before the lookups, since operator[] on a const object requires the key to
             // exist.
             ASSERT_TRUE(reply.contains("global_previous"));
             EXPECT_EQ(reply["global_previous"]["me"], 300);
             // This player was never inserted and enters the run through an update alone.
             EXPECT_EQ(reply["global_previous"]["you"], 500);
             // By name "me" would come before "you", so this order can only come from the scores,
             // 500 ahead of 300.
             EXPECT_EQ(reply["global_previous"].begin().key(), "you") << "best first";
             EXPECT_EQ(reply["data"]["board"]["me"], 0) << "the new run starts afresh";
         }},
        {"RemoveWithoutAnIdTakesTheUserOffEveryLeaderboard",
         {{"POST", "/leaderboard/insert", Player("t1", "me")},
          {"POST", "/leaderboard/insert", Player("t2", "me")},
          {"POST", "/leaderboard/remove", R"({"userId":"me"})"},
          {"POST", "/leaderboard/select/lb-t2", Player("t2", "other")}},
         [](int status, const std::string& body, const std::filesystem::path& data) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             // The reply covers the second board, t2; the stored file is read below for t1.
             // Together they show that a removal without an id reaches both.
             EXPECT_FALSE(reply["users"].contains("me"));
             EXPECT_FALSE(reply["data"]["board"].contains("me"));
             std::ifstream in(data / "leaderboards.json");
             const Json stored = Json::parse(in);
             EXPECT_FALSE(stored["t1"]["users"].contains("me"));
             EXPECT_FALSE(stored["t1"]["data"]["board"].contains("me"));
         }},
        {"ALevelCreatedSavedAndLoadedReturnsItsData",
         {{"POST", "/levels/group/create?group=g", ""},
          {"POST", "/levels/level/create?group=g&level=l&version=1",
           R"({"groupId":"g","id":"l","data":{},"meta":{}})"},
          {"POST", "/levels/level/save?group=g&level=l&version=1",
           R"({"groupId":"g","id":"l","data":{"Version":3,"Data":{"cells":[1,2]}},"meta":{}})"},
          {"GET", "/levels/level?group=g&level=l&version=1", ""}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             // The reply holds the saved data under "data", without the group, id or meta that
             // were sent. Since the level was created with empty data, this result must come from
             // the save.
             EXPECT_EQ(Json::parse(body), Json::parse(R"({"data":{"Version":3,"Data":{"cells":[1,2]}}})"));
         }},
        {"TheCatalogueListsGroupsAndLevels",
         {{"POST", "/levels/group/create?group=g", ""},
          {"POST", "/levels/level/create?group=g&level=l&version=1",
           R"({"groupId":"g","id":"l","data":{},"meta":{}})"},
          {"GET", "/levels", ""}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             // The two raw strings join into one JSON text. The "balance" group is listed although
             // no step creates it, and it comes before the new group "g".
             EXPECT_EQ(
                 Json::parse(body),
                 Json::parse(
                     R"({"data":[{"groupID":"balance","levels":[{"groupID":"balance","levelID":"saga_loop"}]},)"
                     R"({"groupID":"g","levels":[{"groupID":"g","levelID":"l"}]}]})"));
         }},
        {"ARequestOnAMissingGroupAnswersTheErrorDocument",
         {{"POST", "/levels/level/create?group=nowhere&level=l&version=1",
           R"({"groupId":"nowhere","id":"l","data":{},"meta":{}})"}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             // Any client error will do, but the document must repeat the very status of the HTTP
             // answer.
             EXPECT_GE(status, 400);
             EXPECT_LT(status, 500);
             const Json reply = Json::parse(body);
             EXPECT_TRUE(reply["timestamp"].is_string());
             EXPECT_EQ(reply["status"], status);
             EXPECT_TRUE(reply["error"].is_string());
         }},
        {"EnvironmentsAreAListOfNames",
         {{"GET", "/liveops/environments", ""}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             ASSERT_TRUE(reply.is_array());
             // Searches the array by value, so the position of the name and the other names are
             // left open.
             EXPECT_NE(std::find(reply.begin(), reply.end(), "production"), reply.end());
         }},
        {"AnEnforcedCohortIsCollected",
         {{"POST", "/liveops/abtest/enforce?environment=staging",
           R"({"user_id":"u1","ab_test":"daily_quests_reward","cohort":"double","timestamp":0,"useClientTimeAsServer":"false"})"},
          {"POST", "/liveops/abtest/collect?environment=staging",
           R"({"user_id":"u1","timestamp":0,"useClientTimeAsServer":"false"})"}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             ASSERT_TRUE(reply.is_array());
             ASSERT_FALSE(reply.empty());
             // Relies on the fixture listing this test first. The second request does not mention
             // a cohort, so "double" can only come from what the server kept for u1.
             EXPECT_EQ(reply[0]["id"], "daily_quests_reward");
             EXPECT_EQ(reply[0]["cohort"], "double");
         }},
        {"ACohortTheTestDoesNotHaveIsRefused",
         {{"POST", "/liveops/abtest/enforce?environment=staging",
           R"({"user_id":"u1","ab_test":"daily_quests_reward","cohort":"nope"})"}},
         [](int status, const std::string&, const std::filesystem::path&) { EXPECT_EQ(status, 400); }},
        {"TheManifestNamesThisServerAndRunsNow",
         {{"POST", "/liveops/manifest?environment=production",
           R"({"user_id":"u1","platform":"Linux","version":"1","timestamp":0,"useClientTimeAsServer":"false","parameters":{}})"}},
         [](int status, const std::string& body, const std::filesystem::path&) {
             ASSERT_EQ(status, 200);
             const Json reply = Json::parse(body);
             // The port differs from run to run, so the prefix and the ending are checked apart.
             const std::string cdn = reply["cdn"];
             EXPECT_TRUE(cdn.starts_with("http://127.0.0.1:") && cdn.ends_with("/cdn")) << cdn;
             ASSERT_FALSE(reply["campaigns"].empty());
             // Read after the answer has arrived, so a campaign that starts at the very second of
             // the request still satisfies from <= now.
             const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
             for (const auto& campaign : reply["campaigns"]) {
                 // The slash after the CDN address makes sure that the campaign lies below it and
                 // does not merely share its first characters.
                 EXPECT_TRUE(campaign["absoluteUrl"].get<std::string>().starts_with(cdn + "/"));
                 EXPECT_LE(campaign["distribution"]["from"].get<std::int64_t>(), now);
                 // Strictly greater, so a campaign that ends at this second counts as over.
                 EXPECT_GT(campaign["distribution"]["till"].get<std::int64_t>(), now);
             }
         }},
    };
    return cases;
}

class DevServerExchangeTest : public ::testing::TestWithParam<ExchangeCase> {};

// Runs one row of the table against a server of its own.
TEST_P(DevServerExchangeTest, Answers) {
    const ExchangeCase& exchange = GetParam();
    ServerUnderTest server(exchange.name);
    int status = 0;
    std::string body;
    for (const Step& step : exchange.steps) {
        auto answer = std::string(step.method) == "GET" ? server.Get(step.path)
                                                        : server.Post(step.path, step.body, step.type);
        // Fails when no answer arrived at all, before the result is dereferenced. An HTTP error
        // still counts as an answer here, which lets a case expect a 400 as its last status.
        ASSERT_TRUE(answer) << step.path;
        // Overwritten by each step, so the check sees the last answer.
        status = answer->status;
        body = answer->body;
    }
    // Runs while the server is still alive, so a check must not wait for anything written at
    // shutdown.
    exchange.check(status, body, server.data);
}

// The generator puts the row's name in place of a number, so a failure or a filter names the
// exchange.
INSTANTIATE_TEST_SUITE_P(Exchanges, DevServerExchangeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The campaigns' catalogs come from the content folder of the server.
TEST(DevServerContentTest, ServesTheCatalogOfEveryCampaignOfTheManifest) {
    ServerUnderTest server("content");
    auto manifest = server.Post("/liveops/manifest?environment=production", R"({"user_id":"u1"})");
    ASSERT_TRUE(manifest);
    // An absent "campaigns" key or an empty list would leave the loop without a pass.
    const Json document = ServerUnderTest::Json(manifest);
    for (const auto& campaign : document["campaigns"]) {
        const std::string url = campaign["absoluteUrl"];
        // Drops the scheme, host and port, because the client is already bound to the server and
        // takes a path. A URL without "/cdn/" makes substr throw, which fails the test.
        const std::string path = url.substr(url.find("/cdn/"));
        auto catalog = server.Get(path);
        ASSERT_TRUE(catalog);
        EXPECT_EQ(catalog->status, 200) << path;
        // parse throws on malformed text, so a page that is not JSON fails even with status 200.
        EXPECT_NO_THROW((void)nlohmann::json::parse(catalog->body)) << path;
    }
}

}  // namespace
