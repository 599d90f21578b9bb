/*
 * Runs the client against a loopback server in the same process and checks both what an exchange
 * reports and what the server received. Handlers run on the server's threads, while callbacks run
 * on the test thread as it polls or cancels. A typical test therefore sends, drives the client
 * until the callback has stored a result, and only then reads what the handler recorded. Where a
 * test must act before the answer comes, a gate holds the handler back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <unistd.h>

#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"
#include "LoopbackServer.h"

using namespace Engine::Net;

namespace {

// What the server saw of the last request (written on its thread, read after the
// result arrived, which orders the two).
struct Seen {
    std::mutex mutex;
    std::string method, body, contentType, custom, path;
    std::multimap<std::string, std::string> params;

    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        // Each request overwrites the one before, so a test reads these fields before it sends the
        // next.
        method = request.method;
        body = request.body;
        path = request.path;
        contentType = request.get_header_value("Content-Type");
        custom = request.get_header_value("X-Custom");
        // httplib fills params from the query string and from a urlencoded form body, already
        // decoded. A multimap keeps names that repeat.
        params = {request.params.begin(), request.params.end()};
    }
};

// A gate that a handler waits at until the test opens it (or a bound passes).
struct Gate {
    // Guards open. The wait tests the flag under this lock, so an Open that comes before the
    // handler starts to wait is not lost.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    // Set once a handler has the request, which tells the test that the exchange has reached the
    // server.
    std::atomic<bool> entered{false};
    // Set when the wait ends, whether through Open or because the bound passed. While it is false,
    // the handler is still held.
    std::atomic<bool> left{false};

    // The bound matters when a failed ASSERT leaves a test before it calls Open: the server's
    // destructor waits for the running handler, which would otherwise never return.
    void WaitAtMost(std::chrono::seconds bound) {
        entered = true;
        std::unique_lock lock(mutex);
        changed.wait_for(lock, bound, [this] { return open; });
        left = true;
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// Keeps the result of one exchange. The callback captures this, so the object must stay in place
// for as long as the client may still call it.
struct Outcome {
    std::optional<HttpResult> result;
    // Counts the calls because result alone would hide a repeat: a second call would just
    // overwrite the first.
    int calls = 0;
    HttpCallback Callback() {
        return [this](HttpResult r) {
            ++calls;
            result = std::move(r);
        };
    }
    bool Done() const { return result.has_value(); }
};

}  // namespace

TEST(HttpClientTest, GetReachesTheServerWithHeadersAndReadsTheAnswer) {
    Seen seen;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/hello", [&](const httplib::Request& req, httplib::Response& res) {
            seen.Record(req);
            res.set_header("X-Reply", "yes");
            res.set_content("hi there", "text/plain");
        });
        s.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    });
    auto client = HttpClient::Create();

    HttpRequest request = HttpRequest::Get(server.Url("/hello?x=1"));
    // The two names differ only in case, so the second call must replace the first. If both were
    // sent, the server would record the first value, "one".
    request.SetHeader("X-Custom", "one").SetHeader("x-custom", "two");
    Outcome outcome;
    HttpHandle handle = client->Send(request, outcome.Callback());
    EXPECT_FALSE(outcome.Done());  // never inside Send
    EXPECT_TRUE(handle.IsPending());
    ASSERT_TRUE(PollUntil(*client, [&] { return outcome.Done(); }));

    const HttpResult& result = *outcome.result;
    EXPECT_EQ(result.kind, HttpResultKind::Success) << result.error;
    EXPECT_EQ(result.statusCode, 200);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.text, "hi there");
    EXPECT_EQ(result.Header("x-reply"), "yes");
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.custom, "two");
    EXPECT_EQ(seen.params.find("x")->second, "1");
    // The exchange has ended by the time its callback has run, so the handle has nothing left to
    // cancel and Cancel returns false.
    EXPECT_FALSE(handle.IsPending());
    EXPECT_FALSE(handle.Cancel());

    // The client follows the redirect by itself: the caller gets a single callback, with the text
    // and headers of /hello and not those of the redirect.
    Outcome redirected;
    client->Send(HttpRequest::Get(server.Url("/old")), redirected.Callback());
    ASSERT_TRUE(PollUntil(*client, [&] { return redirected.Done(); }));
    EXPECT_EQ(redirected.result->text, "hi there");
    EXPECT_EQ(redirected.result->Header("X-Reply"), "yes");
    EXPECT_EQ(redirected.calls, 1);
}

TEST(HttpClientTest, BodiesArriveWithTheirContentType) {
    Seen seen;
    LoopbackServer server([&](httplib::Server& s) {
        auto record = [&](const httplib::Request& req, httplib::Response& res) {
            seen.Record(req);
            res.set_content("ok", "text/plain");
        };
        s.Post("/echo", record);
        s.Put("/echo", record);
        s.Delete("/echo", record);
        s.Patch("/echo", record);
    });
    auto client = HttpClient::Create();

    struct Case {
        const char* name;
        HttpRequest request;
        std::string method, body, contentType;
    };
    // A Content-Type set by hand loses to the one the body brings, so the server must see
    // application/json and not text/html.
    HttpRequest jsonWithOwnType = HttpRequest::Put(server.Url("/echo"), HttpBody::Json(R"({"a":[1,2]})"));
    jsonWithOwnType.SetHeader("Content-Type", "text/html");
    HttpRequest patch = HttpRequest::Post(server.Url("/echo"), HttpBody::Text("p", "text/x-patch"));
    // Changing the method after Post keeps the body and its type, which is how a request gets a
    // method other than the usual ones.
    patch.method = "PATCH";
    // In the form row, the & inside the value 1&2 is sent as %26, so the plain & can only separate
    // fields. The rows without a body expect an empty content type as well.
    const Case cases[] = {
        {"form", HttpRequest::Post(server.Url("/echo"), HttpBody::Form({{"a b", "1&2"}, {"name", "Zoë"}})),
         "POST", "a%20b=1%262&name=Zo%c3%ab", "application/x-www-form-urlencoded"},
        {"json replaces the header's type", jsonWithOwnType, "PUT", R"({"a":[1,2]})", "application/json"},
        {"text", HttpRequest::Post(server.Url("/echo"), HttpBody::Text("plain words")), "POST", "plain words",
         "text/plain; charset=utf-8"},
        {"empty post", HttpRequest::Post(server.Url("/echo"), HttpBody()), "POST", "", ""},
        {"delete", HttpRequest::Delete(server.Url("/echo")), "DELETE", "", ""},
        {"other method", patch, "PATCH", "p", "text/x-patch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        client->Send(c.request, outcome.Callback());
        ASSERT_TRUE(PollUntil(*client, [&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.result->kind, HttpResultKind::Success) << outcome.result->error;
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.contentType, c.contentType);
    }

    // The form decodes on the server to the fields that were sent.
    Outcome form;
    // Sent unescaped, the = in the key and the & in the value would make the server split this one
    // field in the wrong places.
    client->Send(HttpRequest::Post(server.Url("/echo"), HttpBody::Form({{"k=1", "v&w ä"}})), form.Callback());
    ASSERT_TRUE(PollUntil(*client, [&] { return form.Done(); }));
    // Asserted first because the next line dereferences what find returns, which is the end
    // iterator when the key is absent.
    ASSERT_EQ(seen.params.count("k=1"), 1u);
    EXPECT_EQ(seen.params.find("k=1")->second, "v&w ä");
}

TEST(HttpClientTest, StatusDecidesProtocolErrors) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Get("/created", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    });
    auto client = HttpClient::Create();
    struct Case {
        const char* path;
        HttpResultKind kind;
        int status;
        const char* error;
    };
    // A 4xx or 5xx answer is a complete exchange, so it keeps its status and gets an error made of
    // the code and its reason phrase. A 204 has no body but is still a success, with an empty
    // error.
    for (const Case& c : {Case{"/fail", HttpResultKind::ProtocolError, 500, "HTTP 500 Internal Server Error"},
                          Case{"/missing", HttpResultKind::ProtocolError, 404, "HTTP 404 Not Found"},
                          Case{"/created", HttpResultKind::Success, 204, ""}}) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        client->Send(HttpRequest::Get(server.Url(c.path)), outcome.Callback());
        ASSERT_TRUE(PollUntil(*client, [&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.result->kind, c.kind);
        EXPECT_EQ(outcome.result->statusCode, c.status);
        EXPECT_EQ(outcome.result->error, c.error);
    }
}

TEST(HttpClientTest, UnreachableServerIsAConnectionError) {
    RefusingPort port;
    auto client = HttpClient::Create();
    // Both exchanges are pending on one client at the same time, and the test waits for both, so
    // it does not matter which ends first.
    Outcome refused, fileScheme;
    client->Send(HttpRequest::Get(port.Url("/")), refused.Callback());
    client->Send(HttpRequest::Get("file:///etc/hostname"), fileScheme.Callback());
    ASSERT_TRUE(PollUntil(*client, [&] { return refused.Done() && fileScheme.Done(); }));

    EXPECT_EQ(refused.result->kind, HttpResultKind::ConnectionError);
    // No HTTP answer arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(refused.result->statusCode, 0);
    EXPECT_FALSE(refused.result->error.empty());
    // Only http and https are spoken: a URL from outside cannot read local files.
    EXPECT_EQ(fileScheme.result->kind, HttpResultKind::ConnectionError);
    EXPECT_EQ(fileScheme.result->text, "");
}

TEST(HttpClientTest, TimeOutEndsTheExchangeBeforeTheServerAnswers) {
    Gate gate;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
            // Longer than the client's limit of 1 second, so the client gives up about 2 seconds
            // before the handler would answer by itself.
            gate.WaitAtMost(std::chrono::seconds(3));
            res.set_content("late", "text/plain");
        });
    });
    auto client = HttpClient::Create();
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    request.timeoutSeconds = 1;
    Outcome outcome;
    client->Send(request, outcome.Callback());
    const bool done = PollUntil(*client, [&] { return outcome.Done(); });
    // Read before the gate opens. If left is still false, the exchange ended through the client's
    // own time limit and not through an answer.
    const bool serverStillWaiting = !gate.left;
    // Comes before the assertions, since a failed ASSERT returns at once and the server's
    // destructor would then have to sit out the rest of the handler's wait.
    gate.Open();

    ASSERT_TRUE(done);
    EXPECT_TRUE(serverStillWaiting);
    EXPECT_EQ(outcome.result->kind, HttpResultKind::ConnectionError);
    EXPECT_NE(outcome.result->error.find("timed out"), std::string::npos) << outcome.result->error;
}

TEST(HttpClientTest, MultipartUploadsFieldsAndFilesWithProgress) {
    const auto folder = Engine::Testing::ScratchFolder();
    std::filesystem::create_directories(folder);
    // Per process, so that parallel runs of this program do not share the file.
    const auto file = folder / ("upload-" + std::to_string(::getpid())) / "level.json";
    std::filesystem::create_directories(file.parent_path());
    const std::string fileData(100000, 'L');
    // The temporary stream closes at the end of this statement, so the data is on file before the
    // upload reads it.
    std::ofstream(file, std::ios::binary) << fileData;

    // Guards parts, which the handler fills on a server thread and the test reads on its own.
    std::mutex mutex;
    std::map<std::string, httplib::MultipartFormData> parts;
    LoopbackServer server([&](httplib::Server& s) {
        s.Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            for (const auto& [name, part] : req.files) parts[name] = part;
            res.set_content("stored", "text/plain");
        });
    });
    auto client = HttpClient::Create();

    // Covers three kinds of part: text with quotes in it, a file whose empty name argument gives
    // way to the path's last component, level.json, and raw bytes. The bytes are given with their
    // length of 5, because a plain C string would end before the final NUL.
    HttpRequest request = HttpRequest::Post(
        server.Url("/upload"),
        HttpBody::Multipart(
            {MultipartPart::Text("comment", "first \"try\""),
             MultipartPart::File("level", file, "", "application/json"),
             MultipartPart::Bytes("shot", std::string("\x89PNG\0", 5), "shot.png", "image/png")}));
    std::vector<HttpProgress> progress;
    request.onProgress = [&](const HttpProgress& p) { progress.push_back(p); };
    Outcome outcome;
    client->Send(request, outcome.Callback());
    ASSERT_TRUE(PollUntil(*client, [&] { return outcome.Done(); }));
    ASSERT_EQ(outcome.result->kind, HttpResultKind::Success) << outcome.result->error;

    std::lock_guard lock(mutex);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts["comment"].content, "first \"try\"");
    EXPECT_EQ(parts["comment"].filename, "");
    EXPECT_EQ(parts["level"].filename, "level.json");
    EXPECT_EQ(parts["level"].content_type, "application/json");
    // Compared inside EXPECT_TRUE so that a failure prints the size that arrived and not two
    // strings of 100000 characters.
    EXPECT_TRUE(parts["level"].content == fileData) << parts["level"].content.size() << " bytes arrived";
    EXPECT_EQ(parts["shot"].filename, "shot.png");
    EXPECT_EQ(parts["shot"].content, std::string("\x89PNG\0", 5));

    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(progress.back().complete);
    EXPECT_EQ(progress.back().Fraction(), 1.f);
    std::filesystem::remove_all(file.parent_path());
    // The total counts the whole multipart body, with the other parts, the boundaries and the part
    // headers, so it must exceed the 100000 bytes of the file.
    EXPECT_GT(progress.back().uploadTotal, static_cast<std::int64_t>(fileData.size()));
    EXPECT_EQ(progress.back().uploaded, progress.back().uploadTotal);
    // Just the last report is marked complete, and the fraction never falls from one report to the
    // next, not even where the upload gives way to the download.
    for (std::size_t i = 0; i + 1 < progress.size(); ++i) {
        EXPECT_FALSE(progress[i].complete);
        EXPECT_LE(progress[i].Fraction(), progress[i + 1].Fraction());
    }
}

TEST(HttpClientTest, MissingUploadFileIsADataErrorReportedByPoll) {
    auto client = HttpClient::Create();
    Outcome outcome;
    client->Send(HttpRequest::Post("http://127.0.0.1:9/",
                                   HttpBody::Multipart({MultipartPart::File("f", "/nonexistent/file.bin")})),
                 outcome.Callback());
    // The failure needs no network, yet it may not be reported inside Send. One Poll without any
    // Wait is enough to deliver it.
    EXPECT_FALSE(outcome.Done());
    client->Poll();
    ASSERT_TRUE(outcome.Done());
    EXPECT_EQ(outcome.result->kind, HttpResultKind::DataError);
    EXPECT_EQ(outcome.result->error, "Cannot read upload file: /nonexistent/file.bin");
}

TEST(HttpClientTest, CancelEndsAPendingExchangeOnce) {
    Gate gate;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/held", [&](const httplib::Request&, httplib::Response& res) {
            gate.WaitAtMost(std::chrono::seconds(10));
            res.set_content("late", "text/plain");
        });
    });
    auto client = HttpClient::Create();
    Outcome outcome;
    HttpHandle handle = client->Send(HttpRequest::Get(server.Url("/held")), outcome.Callback());
    // Waits until the handler has the request, so that Cancel meets an exchange already under way
    // and not one still to be sent.
    ASSERT_TRUE(PollUntil(*client, [&] { return gate.entered.load(); }));
    ASSERT_FALSE(outcome.Done());

    EXPECT_TRUE(handle.Cancel());
    ASSERT_TRUE(outcome.Done());  // at once, inside Cancel
    EXPECT_EQ(outcome.result->kind, HttpResultKind::Canceled);
    EXPECT_FALSE(handle.IsPending());
    EXPECT_FALSE(handle.Cancel());
    EXPECT_EQ(client->PendingCount(), 0u);
    // Lets the handler send its late answer. The polls that follow must not turn it into a second
    // callback.
    gate.Open();
    for (int i = 0; i < 5; ++i) client->Poll();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpClientTest, CallbacksMaySendAndCancelAndCancelAllReportsEveryOne) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/n", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("i"), "text/plain");
        });
    });
    auto client = HttpClient::Create();
    std::vector<std::string> order;
    HttpHandle second;
    // This callback runs while the client is being polled and calls Send on that same client, so
    // the client must accept a new exchange while it reports another.
    client->Send(HttpRequest::Get(server.Url("/n?i=1")), [&](HttpResult r) {
        order.push_back(r.text);
        second = client->Send(HttpRequest::Get(server.Url("/n?i=2")),
                              [&](HttpResult r2) { order.push_back(r2.text); });
    });
    ASSERT_TRUE(PollUntil(*client, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));

    std::vector<HttpResultKind> kinds;
    // Nothing polls between these sends and CancelAll, so all three are still pending and each
    // callback must run with Canceled before CancelAll returns.
    for (int i = 0; i < 3; ++i)
        client->Send(HttpRequest::Get(server.Url("/n")), [&](HttpResult r) { kinds.push_back(r.kind); });
    client->CancelAll();
    EXPECT_EQ(kinds, std::vector<HttpResultKind>(3, HttpResultKind::Canceled));
    EXPECT_EQ(client->PendingCount(), 0u);
}

TEST(HttpClientTest, OversizedAnswersFailCleanly) {
    const std::string big(10000, 'B');
    // The two routes reach the limit differently: /sized announces its 10000 bytes in
    // Content-Length, while /chunked gives no total, so there the client can only count what
    // arrives.
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/sized",
              [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
        s.Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
                if (offset >= big.size()) {
                    sink.done();
                    return true;
                }
                // Ten calls of 1000 bytes make up the 10000, and offset grows by what was written,
                // so each write stays inside big. The fifth call reaches 5000 bytes and passes the
                // limit of 4096.
                sink.write(big.data() + offset, 1000);
                return true;
            });
        });
    });
    HttpClientOptions options;
    options.maxResponseBytes = 4096;
    auto client = HttpClient::Create(options);
    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        Outcome outcome;
        client->Send(HttpRequest::Get(server.Url(path)), outcome.Callback());
        ASSERT_TRUE(PollUntil(*client, [&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.result->kind, HttpResultKind::DataError);
        EXPECT_EQ(outcome.result->error, "Response is larger than 4096 bytes");
        // The part received before the limit was hit is dropped, not handed over as if it were the
        // answer.
        EXPECT_EQ(outcome.result->text, "");
    }
}

TEST(HttpClientTest, MalformedRequestsAreRefusedAtOnce) {
    auto client = HttpClient::Create();
    auto noop = [](HttpResult) {};
    HttpRequest badMethod = HttpRequest::Get("http://127.0.0.1/");
    // A line break in the method or in a header value would end that line, and the rest would be
    // read as headers of its own. Such requests throw from Send and do not reach the callback.
    badMethod.method = "GET /x HTTP/1.1\r\nHost: evil";
    EXPECT_THROW(client->Send(badMethod, noop), std::invalid_argument);
    HttpRequest badValue = HttpRequest::Get("http://127.0.0.1/");
    badValue.SetHeader("X-A", "1\r\nX-Injected: 2");
    EXPECT_THROW(client->Send(badValue, noop), std::invalid_argument);
    HttpRequest badName = HttpRequest::Get("http://127.0.0.1/");
    badName.SetHeader("Bad Name", "1");
    EXPECT_THROW(client->Send(badName, noop), std::invalid_argument);
    // A refused request leaves no entry behind that would stay pending.
    EXPECT_EQ(client->PendingCount(), 0u);
}

TEST(HttpClientTest, TheMainLoopPollsAnAttachedClient) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("frame", "text/plain");
        });
    });
    Engine::Runtime::TestLoop loop;
    auto client = HttpClient::Create();
    auto subscription = client->AttachTo(loop.Loop());
    Outcome outcome;
    client->Send(HttpRequest::Get(server.Url("/")), outcome.Callback());
    // The condition only waits for socket activity, which also keeps the loop from spinning. The
    // test never calls Poll itself, so the result has to come through the attached loop.
    ASSERT_TRUE(loop.StepUntil([&] {
        client->Wait(25);
        return outcome.Done();
    }));
    EXPECT_EQ(outcome.result->text, "frame");
}

TEST(HttpClientTest, DestroyingTheClientDropsPendingCallbacksUncalled) {
    Gate gate;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/held", [&](const httplib::Request&, httplib::Response&) {
            gate.WaitAtMost(std::chrono::seconds(10));
        });
    });
    // Both are declared outside the inner scope so that they outlive the client and can be checked
    // after it is gone.
    Outcome outcome;
    HttpHandle handle;
    {
        auto client = HttpClient::Create();
        handle = client->Send(HttpRequest::Get(server.Url("/held")), outcome.Callback());
        ASSERT_TRUE(PollUntil(*client, [&] { return gate.entered.load(); }));
    }
    // The handler was held until here, so no answer could complete the exchange before the client
    // was destroyed.
    gate.Open();
    // The handle has outlived its client and must still answer: it reports nothing pending and
    // refuses to cancel.
    EXPECT_FALSE(handle.IsPending());
    EXPECT_FALSE(handle.Cancel());
    EXPECT_EQ(outcome.calls, 0);
}
