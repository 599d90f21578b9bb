/*
 * Runs the level client against a loopback server that refuses, garbles, cuts short or withholds
 * its answers. The tests share a fixture whose loop must be stepped, through Await or Finish, for
 * a call to end; they then check the result and count the requests that reached the server.
 * Together they pin the retry rule: a read met by status 500 or a broken transfer is sent three
 * times, a post once, and a success answer with an unreadable body is not asked for again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/CoreKernel/LevelToolkit/LevelServer.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "LevelServerFixture.h"

using Game::CoreKernel::LevelToolkit::LevelToolkit;
using Game::CoreKernel::LevelToolkit::Server::LevelServer;

namespace {

// The group is fixed to "g"; width gives the content a value of its own, so Level("l", 1) holds
// {"W":1}.
std::shared_ptr<LevelToolkit> Level(const std::string& id, int width) {
    return std::make_shared<LevelToolkit>("g", id, nlohmann::ordered_json{{"W", width}});
}

}  // namespace

// Outside answers that must end as failures, each with the attempts it cost.
TEST_F(LevelServerTest, UnreadableAndRefusedAnswersFailWithoutDocuments) {
    LevelServer levels(requests, server.Base());
    const std::string html = "<html><body>502 Bad Gateway</body></html>";
    // Balanced and so well-formed JSON, but 300 arrays deep: it must end as a failed package just
    // like a broken text.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    int failedWhereDue = 0;

    // Reads: refused three times in all, unreadable success bodies are failures.
    struct Read {
        Answer answer;
        int hits;
    };
    // The status 500 costs three requests. The answers with status 200 cost one each: HTML in
    // place of JSON, a groupID that is a number, and the deep nesting.
    for (const Read& c : std::vector<Read>{{{500, html, "text/html"}, 3},
                                           {{200, html, "text/html"}, 1},
                                           {{200, R"({"data":[{"groupID":1}]})"}, 1},
                                           {{200, R"({"data":)" + deep + "}"}, 1}}) {
        // Forgets the recorded requests but not the answers, so that Hits counts this round alone.
        server.Clear();
        server.Answer("/levels", c.answer);
        Engine::Log::LogCapture log;
        const auto package = Await(levels.LoadMetadata());
        ASSERT_TRUE(package) << c.answer.body;
        EXPECT_FALSE(package->Success()) << c.answer.body;
        EXPECT_FALSE(package->Metadata);
        EXPECT_FALSE(package->ErrorData);
        EXPECT_TRUE(log.Contains("[Json] ")) << c.answer.body;
        EXPECT_EQ(server.Hits("/levels"), c.hits) << c.answer.body;
        failedWhereDue += package->Success() ? 0 : 1;
    }

    // Posts go out once, refused or not.
    for (int status : {409, 500}) {
        server.Clear();
        // The 500 matters here: the same status cost the catalogue read three requests, yet a save
        // may go out just once, since repeating it could store twice. The numeric status must
        // arrive as text, 409 as "409".
        server.Answer("/levels/level/save", {status, R"({"status":)" + std::to_string(status) + "}"});
        const auto package = Await(levels.Save("g", "l", Level("l", 1)));
        ASSERT_TRUE(package);
        EXPECT_FALSE(package->Success());
        ASSERT_TRUE(package->ErrorData);
        EXPECT_EQ(package->ErrorData->Status, std::to_string(status));
        EXPECT_EQ(server.Hits("/levels/level/save"), 1) << status;
        failedWhereDue += package->Success() ? 0 : 1;
    }

    // Levels: an unreadable or empty success body, and a body cut mid-way, yield no level.
    server.Answer("/levels/level", {200, html, "text/html"});
    EXPECT_EQ(Await(levels.Load("g", "l")), nullptr);
    server.Answer("/levels/level", {200, ""});
    EXPECT_EQ(Await(levels.Load("g", "l")), nullptr);
    // A handler wins over an answer set for the same path, so the empty answer above no longer
    // applies.
    server.Handler("/levels/level", [](const httplib::Request&, httplib::Response& res) {
        // Announces 1000 bytes, sends the start of a document and hangs up, so the client sees a
        // failed transfer and not a short but complete body.
        res.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write(R"({"data":{"W")", 11);
            return false;  // closes the connection before the announced length
        });
    });
    // Drops the two loads above from the count, leaving the three attempts of the cut transfer.
    server.Clear();
    EXPECT_EQ(Await(levels.Load("g", "l")), nullptr);
    EXPECT_EQ(server.Hits("/levels/level"), 3);

    // Six is the four reads plus the two posts; the level loads are not counted in it.
    std::cout << "[reliability] failed where due: " << failedWhereDue
              << " of 6, requests per refused post: 1\n";
}

TEST_F(LevelServerTest, TenOverlappingSavesOfOneLevelAllFinish) {
    LevelServer levels(requests, server.Base());
    std::vector<Engine::Tasks::Task<LevelServer::Package>> saves;
    saves.reserve(10);
    // The saves are all started before the first is awaited, so they overlap. The path has no
    // answer of its own and gets 200 with an empty body.
    for (int i = 0; i < 10; ++i) saves.push_back(levels.Save("g", "l", Level("l", i)));
    for (const auto& save : saves) {
        const auto package = Await(save);
        ASSERT_TRUE(package);
        EXPECT_TRUE(package->Success());
    }
    EXPECT_EQ(server.Hits("/levels/level/save"), 10);
}

// The client may go while its calls run: they finish on what they hold.
TEST_F(LevelServerTest, ACallOutlivesItsClient) {
    auto levels = std::make_unique<LevelServer>(requests, server.Base());
    auto task = levels->RenameLevel("g", "l", "m");
    levels.reset();
    const auto package = Await(task);
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->Success());
}

TEST_F(LevelServerTest, WithoutABaseAddressTheCallFails) {
    LevelServer levels(requests, "");
    // The error must land in the task and not be thrown by the call. Finish is used because Await
    // would itself report a faulted task.
    const auto task = levels.LoadMetadata();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsFaulted());
}

// A server that takes requests and never answers: every call ends as a failure once the
// request time limit has passed, on the wall clock.
TEST_F(LevelServerTest, NeverAnsweringServerFailsEveryCallInTime) {
    server.Handler("/levels/level/save", [this](const httplib::Request&, httplib::Response& res) {
        server.WaitForRelease();
        res.status = 200;
    });
    LevelServer levels(requests, server.Base());
    const auto started = std::chrono::steady_clock::now();
    auto save = levels.Save("g", "l", Level("l", 1));
    // Allows 30 seconds beyond the client's own limit, so that a late end still shows up as a
    // result and a hang as a failure.
    ASSERT_TRUE(Finish(save, std::chrono::seconds(LevelServer::RequestTimeoutSeconds + 30)));
    const auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_FALSE(save.Result()->Success());
    // Shows that the time limit ended the call and not some earlier error; the second taken off
    // leaves room for timer rounding.
    EXPECT_GE(waited, std::chrono::seconds(LevelServer::RequestTimeoutSeconds - 1));
    EXPECT_EQ(server.Hits("/levels/level/save"), 1);
    std::cout << "[reliability] calls pending after the time limit: " << (save.IsCompleted() ? 0 : 1) << "\n";
    // Lets the held handler return now; when an assertion leaves the test early, TearDown does it.
    server.Release();
}
