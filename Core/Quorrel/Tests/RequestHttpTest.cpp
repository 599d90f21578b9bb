/*
 * Sends requests through the real HTTP client to a server on the loopback interface and compares
 * what the handlers saw with what the caller received. The fixture drives the client by stepping a
 * test loop on the test's thread, while the handlers run on server threads, so counters are atomic
 * and recorded fields are written under a lock. Objects the handlers refer to are declared ahead
 * of the server and are therefore destroyed after it. The reliability test counts attempts on both
 * sides, in the handlers and in the request itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Core/Json/JsonException.h"
#include "Core/Quorrel/Request.h"
#include "Engine/Net/HttpClient.h"
#include "Loopback.h"

using Core::Quorrel::Request;
using Engine::Net::HttpResult;
using Engine::Net::HttpResultKind;

namespace {

// What the server saw of the last request (written on its thread, read after the result
// arrived, which orders the two).
struct Seen {
    // Orders handlers among themselves. The tests read the fields without it, so a read belongs
    // after Run has returned.
    std::mutex mutex;
    std::string method, path, body, contentType;
    // Sorted by key, so expected pairs can be listed in key order however they were sent; a key
    // that arrives twice keeps both values.
    std::multimap<std::string, std::string> params;

    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        method = request.method;
        path = request.path;
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        params = {request.params.begin(), request.params.end()};
    }
};

class RequestHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        requests = std::make_shared<Core::Quorrel::RequestService>(client);
    }
    // The service goes first because it was built on the client; the polling subscription ends
    // before the fixture lets go of the client it came from.
    void TearDown() override {
        requests.reset();
        polling.Reset();
        client.reset();
    }

    // Steps the loop until the task ends. If it does not complete, the test is marked as failed
    // but goes on with a default HttpResult, since there is no result to read.
    HttpResult Run(const std::shared_ptr<Request>& request) {
        auto task = request->Execute();
        EXPECT_TRUE(StepUntilDone(loop, *client, task));
        return task.IsCompleted() ? task.Result() : HttpResult{};
    }

    // Declared first and so destroyed last, after the client and the subscription attached to it.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Net::HttpClient> client;
    std::shared_ptr<Core::Quorrel::RequestService> requests;
    Engine::Runtime::Subscription polling;
};

}  // namespace

TEST_F(RequestHttpTest, FailedStatusesAreRepeatedThreeTimesInAllSuccessIsNot) {
    std::atomic<int> hits{0};
    LoopbackServer server([&](httplib::Server& s) {
        s.Get(R"(/status/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
            // Counted before the answer is filled in, so the count is complete once the caller
            // holds the result.
            ++hits;
            res.status = std::stoi(req.matches[1]);
            res.set_content("answer " + std::string(req.matches[1]), "text/plain");
        });
    });
    for (int status : {404, 503, 200}) {
        hits = 0;
        auto request = requests->Create(server.Url("/status/" + std::to_string(status)));
        const HttpResult result = Run(request);
        // A failure still hands over the last answer: after three 404s the caller sees status 404
        // and the text "answer 404".
        EXPECT_EQ(result.statusCode, status);
        EXPECT_EQ(result.text, "answer " + std::to_string(status));
        EXPECT_EQ(hits.load(), status == 200 ? 1 : 3) << status;
        EXPECT_EQ(Request::Succeeded(result), status == 200);
    }
}

TEST_F(RequestHttpTest, TheServerSeesBodiesQueriesAndContentTypesByMethod) {
    Seen seen;
    LoopbackServer server([&](httplib::Server& s) {
        auto record = [&](const httplib::Request& req, httplib::Response& res) {
            seen.Record(req);
            res.set_content("ok", "text/plain");
        };
        s.Get("/p", record);
        s.Post("/p", record);
        s.Delete("/p", record);
    });

    auto form = requests->Create(server.Url("/p?q=1"));
    form->Method("POST").Parameter("x", "1");
    ASSERT_TRUE(Run(form).IsSuccess());
    EXPECT_EQ(seen.method, "POST");
    // httplib also parses a form body into params, so x appears there beside q from the query.
    // This check on the raw body is what shows how x travelled.
    EXPECT_EQ(seen.body, "x=1");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // The form pair is in the body, not the query.
    EXPECT_EQ(seen.params, (std::multimap<std::string, std::string>{{"q", "1"}, {"x", "1"}}));

    auto json = requests->Create(server.Url("/p?q=1"));
    // With Data set, the body is already taken: a and b join q in the query instead of becoming a
    // form.
    json->Method("POST")
        .Parameters({{"a", "1"}, {"b", "2"}})
        .ContentType("application/json")
        .Data(R"({"k":"v"})");
    ASSERT_TRUE(Run(json).IsSuccess());
    EXPECT_EQ(seen.body, R"({"k":"v"})");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.params, (std::multimap<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"q", "1"}}));

    auto get = requests->Create(server.Url("/p"));
    // Sent raw, this value would split at the ampersand into a = "x y" and a second pair z = 1.
    get->Parameter("a", "x y&z=1");
    ASSERT_TRUE(Run(get).IsSuccess());
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.contentType, "text/plain");
    EXPECT_EQ(seen.body, "");
    // One pair: the escaped value arrives whole.
    EXPECT_EQ(seen.params, (std::multimap<std::string, std::string>{{"a", "x y&z=1"}}));

    auto remove = requests->Create(server.Url("/p"));
    // DELETE carries its pair in the body, as POST does, and not in the query as GET does.
    remove->Method("DELETE").Parameter("id", "7");
    ASSERT_TRUE(Run(remove).IsSuccess());
    EXPECT_EQ(seen.method, "DELETE");
    EXPECT_EQ(seen.body, "id=7");
}

// Each case against the loopback server: how many attempts, what the caller receives. A
// summary line per case goes to the test's output.
TEST_F(RequestHttpTest, ReliabilityOfTheRequestLayer) {
    // All keys are inserted before the server starts. Handlers then find existing entries and
    // change only the atomics; an insertion from a server thread would race with reads of the map.
    std::map<std::string, std::atomic<int>> hits;
    for (const char* name : {"500", "503", "429", "400", "slow", "truncated", "malformed", "large"})
        hits[name] = 0;
    Gate slow;
    const std::string large(10 * 1024 * 1024, 'x');
    LoopbackServer server([&](httplib::Server& s) {
        s.Get(R"(/status/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
            ++hits[req.matches[1]];
            res.status = std::stoi(req.matches[1]);
            res.set_content(R"({"error":"try later","token":"t-secret"})", "application/json");
        });
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
            ++hits["slow"];
            // Outlasts the one-second time-out of the "slow" case, so each attempt gives up before
            // this answer is sent.
            slow.WaitAtMost(std::chrono::seconds(10));
            res.set_content("late", "text/plain");
        });
        s.Get("/truncated", [&](const httplib::Request&, httplib::Response& res) {
            ++hits["truncated"];
            // Announces 1000 bytes but delivers 14, which makes the exchange fail although its
            // status line and headers arrived.
            res.set_content_provider(
                1000, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write("{\"campaigns\":[", 14);
                    return false;  // the connection closes with the rest of the body missing
                });
        });
        s.Get("/malformed", [&](const httplib::Request&, httplib::Response& res) {
            ++hits["malformed"];
            res.set_content("{\"campaigns\": [1, 2,", "application/json");
        });
        s.Get("/large", [&](const httplib::Request&, httplib::Response& res) {
            ++hits["large"];
            res.set_content(large, "text/plain");
        });
    });
    RefusingPort refusing;

    struct Case {
        // Doubles as the key into hits, so it must equal the status captured from the path or the
        // name the handler counts under.
        std::string name;
        std::string url;
        int timeout;
        int attempts;
        // Judges the exchange, not the content: the malformed JSON arrives complete and therefore
        // counts as a success after one attempt.
        bool success;
    };
    const Case cases[] = {
        {"500", server.Url("/status/500"), 0, 3, false},
        {"503", server.Url("/status/503"), 0, 3, false},
        {"429", server.Url("/status/429"), 0, 3, false},
        {"400", server.Url("/status/400"), 0, 3, false},
        {"slow", server.Url("/slow"), 1, 3, false},
        {"refused", refusing.Url("/status/200"), 0, 3, false},
        {"truncated", server.Url("/truncated"), 0, 3, false},
        {"malformed", server.Url("/malformed"), 0, 1, true},
        {"large", server.Url("/large"), 0, 1, true},
    };
    for (const Case& c : cases) {
        auto request = requests->Create(c.url);
        request->Timeout(c.timeout);
        const auto started = std::chrono::steady_clock::now();
        const HttpResult result = Run(request);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        EXPECT_EQ(request->Attempts(), c.attempts) << c.name;
        // "refused" has no entry because no handler can count it; there the request's own count is
        // the sole evidence.
        if (hits.contains(c.name)) {
            EXPECT_EQ(hits[c.name].load(), c.attempts) << c.name;
        }
        EXPECT_EQ(Request::Succeeded(result), c.success) << c.name << ": " << result.error;
        std::cout << fmt::format("[reliability] {}: {} attempt(s), {} status {}, {} bytes, {} ms{}{}\n",
                                 c.name, request->Attempts(), Engine::Net::ToString(result.kind),
                                 result.statusCode, result.text.size(), elapsed,
                                 result.error.empty() ? "" : ", error: ", result.error);
    }
    // Releases handlers still waiting for the "slow" case, so they need not sit out their ten
    // seconds.
    slow.Open();

    // What the caller then does with the bodies that did arrive: the large one whole, the
    // malformed one refused by the JSON layer with an error, not a crash.
    auto whole = requests->Create(server.Url("/large"));
    // The loop above only printed the size; here the content is compared in full.
    EXPECT_EQ(Run(whole).text, large);
    auto malformed = requests->Create(server.Url("/malformed"));
    const HttpResult broken = Run(malformed);
    EXPECT_THROW(Core::Json::Json::Deserialize(broken.text), Core::Json::JsonException);
}
