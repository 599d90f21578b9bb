/*
 * Pins what the level client sends and what it makes of the answers, using a loopback server that
 * records requests and replies from a table. The tests cover the wire form of the operations, the
 * level body, the catalogue, the packages and levels read from answers, and the log lines. A path
 * without a table entry gets 200 with an empty body, which several tests rely on as a plain
 * success. Await steps the fixture's loop until a task ends, so no request completes without it or
 * Finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/CoreKernel/LevelToolkit/LevelServer.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "LevelServerFixture.h"

using Game::CoreKernel::LevelToolkit::LevelToolkit;
using Game::CoreKernel::LevelToolkit::Server::LevelServer;
using Query = std::multimap<std::string, std::string>;

namespace {

// Content is {} and not null, so the body carries "data":{}.
std::shared_ptr<LevelToolkit> EmptyLevel(const std::string& group, const std::string& id) {
    return std::make_shared<LevelToolkit>(group, id, nlohmann::ordered_json::object());
}

}  // namespace

TEST_F(LevelServerTest, EachOperationSendsItsMethodPathQueryAndBody) {
    LevelServer levels(requests, server.Base());
    // Ids that would break a query or a path unless encoded.
    const std::string G = "my group&x=1/é";
    // The server decodes the query before recording it, so the cases compare with the raw ids.
    // Sent unencoded, the group above would arrive as group "my group" plus a stray parameter x,
    // and the comparison would fail.
    const std::string L = "lvl 7/ü=";
    const std::string T = "target ö";

    struct Case {
        const char* name;
        // Deferred, so that a request starts after the record has been cleared for its case. The
        // lambdas hold references to levels and the ids, which outlive the table.
        std::function<Engine::Tasks::Task<LevelServer::Package>()> call;
        std::string method, path;
        // A multimap sorts by key, so the order of parameters in the address is not checked, while
        // a missing, extra or doubled one is noticed.
        Query query;
        std::string contentType;  // empty: no header sent
        std::string body;
    };
    // The ids go through dump() to get JSON quoting; the member order is spelled out by hand
    // because the body is compared as text. For these ids it starts {"groupId":"my
    // group&x=1/é","id":"lvl 7/ü=".
    const std::string levelBody = std::string(R"({"groupId":)") + nlohmann::json(G).dump() + R"(,"id":)" +
                                  nlohmann::json(L).dump() + R"(,"data":{},"meta":{}})";
    // Create, save and delete of a level carry version "1"; copy, move, rename and the group calls
    // do not. The catalogue read expects a text/plain header although it has no body, whereas
    // posts without a body expect no such header.
    const std::vector<Case> cases = {
        {"metadata", [&] { return levels.LoadMetadata(); }, "GET", "/levels", {}, "text/plain", ""},
        {"create level",
         [&] { return levels.Create(G, L, EmptyLevel(G, L)); },
         "POST",
         "/levels/level/create",
         {{"group", G}, {"level", L}, {"version", "1"}},
         "application/json",
         levelBody},
        {"save level",
         [&] { return levels.Save(G, L, EmptyLevel(G, L)); },
         "POST",
         "/levels/level/save",
         {{"group", G}, {"level", L}, {"version", "1"}},
         "application/json",
         levelBody},
        {"delete level",
         [&] { return levels.DeleteLevel(G, L); },
         "POST",
         "/levels/level/delete",
         {{"group", G}, {"level", L}, {"version", "1"}},
         "",
         ""},
        {"create group",
         [&] { return levels.CreateGroup(G); },
         "POST",
         "/levels/group/create",
         {{"group", G}},
         "",
         ""},
        {"delete group",
         [&] { return levels.DeleteGroup(G); },
         "POST",
         "/levels/group/delete",
         {{"group", G}},
         "",
         ""},
        {"rename group",
         [&] { return levels.RenameGroup(G, T); },
         "POST",
         "/levels/group/rename",
         {{"group", G}, {"new_group", T}},
         "",
         ""},
        {"copy level",
         [&] { return levels.CopyLevel(G, T, L); },
         "POST",
         "/levels/level/copy",
         {{"group", G}, {"target_group", T}, {"level", L}},
         "",
         ""},
        {"move level",
         [&] { return levels.MoveLevel(G, T, L); },
         "POST",
         "/levels/level/move",
         {{"group", G}, {"target_group", T}, {"level", L}},
         "",
         ""},
        {"rename level",
         [&] { return levels.RenameLevel(G, L, T); },
         "POST",
         "/levels/level/rename",
         {{"group", G}, {"level", L}, {"target_level", T}},
         "",
         ""},
    };
    for (const Case& c : cases) {
        server.Clear();
        const auto package = Await(c.call());
        ASSERT_TRUE(package) << c.name;
        EXPECT_TRUE(package->Success()) << c.name;
        const auto seen = server.Seen();
        // One request per call. It is an assertion that stops the test because seen[0] is read
        // next.
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].method, c.method) << c.name;
        EXPECT_EQ(seen[0].path, c.path) << c.name;
        EXPECT_EQ(seen[0].query, c.query) << c.name;
        // Checked apart from the value, since a missing header and an empty one both read as "".
        EXPECT_EQ(seen[0].hasContentType, !c.contentType.empty()) << c.name;
        EXPECT_EQ(seen[0].contentType, c.contentType) << c.name;
        EXPECT_EQ(seen[0].body, c.body) << c.name;
    }

    server.Clear();
    // Load stands outside the table because it yields a level and not a package. Its query carries
    // the version too.
    EXPECT_EQ(Await(levels.Load(G, L)), nullptr);  // empty answer: no level
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/levels/level");
    EXPECT_EQ(seen[0].query, (Query{{"group", G}, {"level", L}, {"version", "1"}}));
}

TEST_F(LevelServerTest, TheLevelBodyKeepsItsMemberOrderAndContentForm) {
    // Content given as text stays text: it is written as a JSON string with its quotes escaped,
    // not unfolded into an object.
    LevelToolkit level("g", "l", std::string(R"({"W":3})"));
    EXPECT_EQ(LevelServer::LevelBody(level), R"({"groupId":"g","id":"l","data":"{\"W\":3}","meta":{}})");
    // Update with empty content writes "data":null, keeps the member in place and leaves meta at
    // {}.
    level.Update({}, "h", "m");
    EXPECT_EQ(LevelServer::LevelBody(level), R"({"groupId":"h","id":"m","data":null,"meta":{}})");
    // Parsed as ordered_json to keep z ahead of a; plain nlohmann::json sorts its keys and would
    // write a first.
    level.Update(nlohmann::ordered_json::parse(R"({"z":1,"a":[2]})"), "h", "m");
    EXPECT_EQ(LevelServer::LevelBody(level), R"({"groupId":"h","id":"m","data":{"z":1,"a":[2]},"meta":{}})");
}

TEST_F(LevelServerTest, TheCatalogueIsReadInServerOrderIgnoringExtraMembers) {
    // Group b stands before a and level 2 before 1, so a reader that sorted them would be caught.
    // The members extra, x and more are unknown to the reader and must not make it fail.
    server.Answer("/levels", {200, R"({"data":[
        {"groupID":"b","levels":[{"groupID":"b","levelID":"2","extra":1},{"groupID":"b","levelID":"1"}],"x":true},
        {"groupID":"a","levels":[]}], "more":{}})"});
    LevelServer levels(requests, server.Base());
    const auto package = Await(levels.LoadMetadata());
    ASSERT_TRUE(package && package->Success() && package->Metadata);
    EXPECT_FALSE(package->ErrorData);
    const auto& groups = package->Metadata->Data;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->ID(), "b");
    EXPECT_EQ(groups[1]->ID(), "a");
    auto first = groups[0]->Levels();
    const auto second = groups[0]->Levels();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->ID(), "2");
    EXPECT_EQ(first[1]->ID(), "1");
    // Levels() builds new objects on every call, so the same level comes back under two different
    // pointers. Compare ids, not pointers.
    EXPECT_NE(first[0], second[0]);
    // The vector belongs to the caller: emptying it must leave the group with its two levels.
    first.clear();
    EXPECT_EQ(groups[0]->Levels().size(), 2u);
    EXPECT_TRUE(groups[1]->Levels().empty());
}

TEST_F(LevelServerTest, AnswersBecomePackagesAndLevels) {
    LevelServer levels(requests, server.Base());
    // Empty successful answers carry no catalogue.
    for (const char* path : {"/levels/group/create", "/levels/group/rename", "/levels/level/copy",
                             "/levels/level/move", "/levels/level/rename"}) {
        server.Answer(path, {200, ""});
    }
    // The five calls are started together and then awaited in list order, whatever order the
    // answers come in.
    std::vector<Engine::Tasks::Task<LevelServer::Package>> tasks;
    tasks.push_back(levels.CreateGroup("g"));
    tasks.push_back(levels.RenameGroup("g", "h"));
    tasks.push_back(levels.CopyLevel("g", "h", "l"));
    tasks.push_back(levels.MoveLevel("g", "h", "l"));
    tasks.push_back(levels.RenameLevel("g", "l", "m"));
    for (const auto& task : tasks) {
        const auto package = Await(task);
        ASSERT_TRUE(package);
        EXPECT_TRUE(package->Success());
        EXPECT_FALSE(package->Metadata);
        EXPECT_FALSE(package->ErrorData);
    }

    // A refusal with an error document, a numeric status read as its digits.
    server.Answer("/levels/level/create",
                  {409, R"({"timestamp":"2026-01-01","status":409,"error":"Level exists","path":"/x"})"});
    // The document's unknown member "path" is ignored, and its numeric status 409 is read as the
    // text "409".
    auto refused = Await(levels.Create("g", "l", EmptyLevel("g", "l")));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    ASSERT_TRUE(refused->ErrorData);
    EXPECT_EQ(refused->ErrorData->Error, "Level exists");
    EXPECT_EQ(refused->ErrorData->Status, "409");
    EXPECT_EQ(refused->ErrorData->Timestamp, "2026-01-01");
    // ... and without a body.
    server.Answer("/levels/level/create", {500, ""});
    // The new answer replaces the earlier one for this path. With no body to read, the refusal is
    // still a package, just without ErrorData.
    refused = Await(levels.Create("g", "l", EmptyLevel("g", "l")));
    EXPECT_FALSE(refused->Success());
    EXPECT_FALSE(refused->ErrorData);

    // Levels: "data" null, an object, a text.
    struct Case {
        std::string body;
        bool hasContent;
        std::string text;
    };
    // Null gives a level without content, which is not the same as no level. An object gives its
    // compact text in the order received, and "other" is dropped. A text is given back unescaped,
    // so "{\"W\":4}" becomes {"W":4}.
    for (const Case& c :
         std::vector<Case>{{R"({"data":null})", false, ""},
                           {R"({"data":{"W":3,"Cells":[]},"other":1})", true, R"({"W":3,"Cells":[]})"},
                           {R"({"data":"{\"W\":4}"})", true, R"({"W":4})"}}) {
        server.Answer("/levels/level", {200, c.body});
        const auto level = Await(levels.Load("g", "l"));
        ASSERT_TRUE(level) << c.body;
        // The answer names no ids; the level gets them from the arguments of Load.
        EXPECT_EQ(level->GroupID(), "g");
        EXPECT_EQ(level->ID(), "l");
        EXPECT_EQ(Game::LevelEditor::HasContent(level->Data()), c.hasContent) << c.body;
        EXPECT_EQ(Game::LevelEditor::ContentText(level->Data()), c.text) << c.body;
        EXPECT_EQ(level->Meta(), nlohmann::ordered_json::object());
    }
    // A level read as an object is written back as the same value.
    server.Answer("/levels/level", {200, R"({"data":{"z":1,"a":2}})"});
    // Guards the round trip: loading and saving an unchanged level must neither reorder its
    // members nor turn the object into a string.
    const auto read = Await(levels.Load("g", "l"));
    ASSERT_TRUE(read);
    EXPECT_EQ(LevelServer::LevelBody(*read), R"({"groupId":"g","id":"l","data":{"z":1,"a":2},"meta":{}})");
}

TEST_F(LevelServerTest, LogLinesTellEachCallAndItsOutcome) {
    LevelServer levels(requests, server.Base());
    server.Answer("/levels", {200, R"({"data":[]})"});
    server.Answer("/levels/level/create", {200, "created"});
    server.Answer("/levels/level/copy", {409, R"({"error":"no"})"});
    server.Answer("/levels/group/rename", {500, "nope"});
    server.Answer("/levels/level", {404, ""});

    // Set up before the calls whose lines are looked for. They are awaited one after another, and
    // their results do not matter here.
    Engine::Log::LogCapture log;
    Await(levels.LoadMetadata());
    Await(levels.Load("G", "L"));
    Await(levels.Create("G", "L", EmptyLevel("G", "L")));
    Await(levels.CreateGroup("G"));
    Await(levels.CopyLevel("G", "T", "L"));
    Await(levels.RenameGroup("G", "H"));
    const auto texts = log.Texts();
    const auto errors = log.Texts(Engine::Log::Level::Error);
    // Compares whole lines, so a change of wording or an added suffix in the client breaks the
    // test.
    auto has = [&](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(texts, "[LevelServer] Load Metadata"));
    EXPECT_TRUE(has(texts, "[LevelServer] Load Metadata - Success"));
    EXPECT_TRUE(has(texts, "[LevelServer] Load Level G:L"));
    // The 404 has an empty body, yet the line must go on after "Failure: " with some reason. The
    // count of 1 also demands a single failure line for the load.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.starts_with("[LevelServer] Load Level G:L - Failure: ") &&
                                       line.size() >
                                           std::string("[LevelServer] Load Level G:L - Failure: ").size();
                            }),
              1);
    EXPECT_TRUE(has(texts, "[LevelServer] create Level G:L"));
    // A non-empty success body follows on a new line, even when it is not JSON. The group creation
    // below has an empty body, and its line ends at "Success".
    EXPECT_TRUE(has(texts, "[LevelServer] create Level G:L - Success\ncreated"));
    EXPECT_TRUE(has(texts, "[LevelServer] create Group G"));
    EXPECT_TRUE(has(texts, "[LevelServer] create Group G - Success"));
    EXPECT_TRUE(has(texts, "[LevelServer] Copy Level G|L to T"));
    EXPECT_TRUE(has(errors, R"([LevelServer] Level Copy - Failure: {"error":"no"})"));
    EXPECT_TRUE(has(texts, "[LevelServer] Rename Group G > H"));
    // The refusal's body is not JSON either and is logged as it came, at error level.
    EXPECT_TRUE(has(errors, "[LevelServer] Rename Group G > H - Failure: nope"));
}
