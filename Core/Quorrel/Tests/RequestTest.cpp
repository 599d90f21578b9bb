/*
 * Checks how requests are built, repeated, spread over mirrors and queued, without any network.
 * The fake client records each exchange and leaves it pending until the test ends it with Answer
 * or Complete; follow-up work, such as sending the next attempt, has happened by the time that
 * call returns. Tests can therefore check the result directly after the last answer. Where only
 * the shape of a request matters, Build returns it without sending. The URI parser, which the
 * request layer relies on, is tested at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestExtensions.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/Uri.h"
#include "Core/Quorrel/UriFormatException.h"
#include "Core/Quorrel/WebRequestQueue.h"
#include "Engine/Runtime/TestLoop.h"
#include "FakeHttpClient.h"

using Core::Quorrel::Request;
using Core::Quorrel::Uri;
using Engine::Net::HttpResult;
using Engine::Net::HttpResultKind;

namespace {

class RequestTest : public ::testing::Test {
protected:
    static std::string Host(const Engine::Net::HttpRequest& request) { return Uri(request.url).Host(); }
    // Looks where the type really travels: a request with a body keeps it on the body, one without
    // has it among the headers. Yields nullopt when neither place has one.
    static std::optional<std::string> ContentType(const Engine::Net::HttpRequest& request) {
        if (request.body.Kind() != Engine::Net::HttpBodyKind::None) return request.body.ContentType();
        return Engine::Net::FindHeader(request.headers, "Content-Type");
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
    // Must stay below client, as member initializers run in declaration order and this one uses
    // it.
    std::shared_ptr<Core::Quorrel::RequestService> requests =
        std::make_shared<Core::Quorrel::RequestService>(client);
};

}  // namespace

TEST_F(RequestTest, FailuresWalkTheMirrorsAndLeaveTheCursorForTheNextRequest) {
    requests->Setup("api.example.com", {"a.example.com", "b.example.com", "c.example.com"});
    // The lookup ignores the case of the host. Where the cursor starts is not assumed; the loop
    // below turns it until it stands on b.
    auto mirrors = requests->FindMirrors("API.example.com");
    ASSERT_NE(mirrors, nullptr);
    while (mirrors->Get() != "b.example.com") mirrors->Next();

    auto request = requests->Create("https://api.example.com:8443/manifest?environment=production");
    auto task = request->Execute();
    // Each failure moves the cursor one step: b answers 503, c answers 404, a cannot be reached,
    // and the cursor is back on b. The port 8443 and the query survive each change of host.
    client->Answer(503);
    client->Answer(404);
    client->Answer(0);
    ASSERT_TRUE(task.IsCompleted());
    const HttpResult& result = task.Result();
    EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);  // the last attempt's exchange
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(client->sent[0].url, "https://b.example.com:8443/manifest?environment=production");
    EXPECT_EQ(Host(client->sent[1]), "c.example.com");
    EXPECT_EQ(Host(client->sent[2]), "a.example.com");
    EXPECT_EQ(mirrors->Get(), "b.example.com");
    EXPECT_EQ(request->Attempts(), 3);

    // Executing the same request again makes one further attempt only.
    auto again = request->Execute();
    // A single failure ends this second run, where the first one took three. It goes to b, where
    // the cursor was left.
    client->Answer(500);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(client->sent.size(), 4u);
    EXPECT_EQ(Host(client->sent[3]), "b.example.com");
}

TEST_F(RequestTest, OnlyFailedExchangesAreRepeated) {
    struct Case {
        // Statuses handed out in order, one per exchange; 0 stands for a connection that failed.
        std::vector<int> answers;
        int attempts;
        // Counts the first attempt too: with a limit of 1, a 500 is sent once and not repeated.
        int limit;
        bool success;
    };
    const Case cases[] = {
        {{200}, 1, 3, true},  {{404, 200}, 2, 3, true},    {{503, 503, 503}, 3, 3, false},
        {{500}, 1, 1, false}, {{0, 429, 201}, 3, 3, true},
    };
    for (const Case& c : cases) {
        // The cases share one fake client, so the record is emptied to let each count start at
        // zero.
        client->sent.clear();
        auto request = requests->Create("http://solo.example.com/x");
        request->Reattempts(c.limit);
        auto task = request->Execute();
        // Works without stepping a loop because a failed answer triggers the next exchange within
        // the call. For {0, 429, 201} the third answer finds the third exchange already pending.
        for (int status : c.answers) client->Answer(status);
        ASSERT_TRUE(task.IsCompleted());
        // Shows that no exchange beyond the expected ones was started, for instance after the 200
        // in {404, 200}.
        EXPECT_TRUE(client->pending.empty());
        EXPECT_EQ(static_cast<int>(client->sent.size()), c.attempts);
        EXPECT_EQ(Request::Succeeded(task.Result()), c.success);
        EXPECT_EQ(task.Result().statusCode, c.answers.back());
        // Without a mirror set every attempt goes to the request's own host.
        for (const auto& sent : client->sent) EXPECT_EQ(Host(sent), "solo.example.com");
    }
}

TEST_F(RequestTest, AnErrorTextFailsEvenASuccessfulStatus) {
    auto task = requests->Create("http://solo.example.com/x")->Reattempts(2).Execute();
    // The status alone would pass for a success. The kind and the error text make it a failure, so
    // the second of the two permitted attempts is used.
    HttpResult truncated;
    truncated.kind = HttpResultKind::DataError;
    truncated.statusCode = 200;
    truncated.error = "Answer larger than allowed";
    client->Complete(truncated);
    client->Answer(200);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(client->sent.size(), 2u);
    EXPECT_TRUE(Request::Succeeded(task.Result()));
}

// Cancelling is final: attempts are left, yet nothing further is sent and the caller receives the
// cancelled result itself.
TEST_F(RequestTest, ACancelledExchangeIsNotRepeated) {
    auto task = requests->Create("http://solo.example.com/x")->Execute();
    HttpResult cancelled;
    cancelled.kind = HttpResultKind::Canceled;
    cancelled.error = "Canceled";
    client->Complete(cancelled);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(task.Result().kind, HttpResultKind::Canceled);
}

TEST_F(RequestTest, AnEmptyMirrorListFailsTheRequestBeforeAnyExchange) {
    // An empty list is not the same as no list. A host that was never set up is contacted
    // directly, while one set up without mirrors fails the request.
    requests->Setup("empty.example.com", {});
    auto task = requests->Create("https://empty.example.com/manifest")->Execute();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(client->sent.empty());
    try {
        // Reading the result of a faulted task rethrows the stored exception. FAIL covers the case
        // that nothing is thrown.
        task.Result();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No mirror is configured for the host empty.example.com");
    }
}

TEST_F(RequestTest, AMirrorThatIsNoHostFailsTheRequest) {
    // Put in place of the host, this text would bring a path and a query of its own into the
    // address, so the request faults before anything is sent.
    requests->Setup("api.example.com", {"evil.example.com/steal?x="});
    auto task = requests->Create("https://api.example.com/manifest")->Execute();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(RequestTest, BodiesQueriesAndContentTypesFollowTheMethod) {
    using Engine::Net::HttpBodyKind;
    {
        // POST without Data turns the parameters into a form body and leaves the query of the
        // address alone.
        auto request = requests->Create("http://h.example.com/p?q=1");
        request->Method("POST").Parameter("x", "1");
        auto built = request->Build();
        EXPECT_EQ(built.url, "http://h.example.com/p?q=1");
        EXPECT_EQ(built.body.Data(), "x=1");
        EXPECT_EQ(ContentType(built), "application/x-www-form-urlencoded");
    }
    {
        auto request = requests->Create("http://h.example.com/p?q=1");
        // Data takes the body, so the pairs are appended to the query, with "&" since q=1 is
        // already there. The explicit content type stays in force.
        request->Method("POST")
            .Parameters({{"a", "1"}, {"b", "2"}})
            .ContentType("application/json")
            .Data(R"({"k":1})");
        auto built = request->Build();
        EXPECT_EQ(built.url, "http://h.example.com/p?q=1&a=1&b=2");
        EXPECT_EQ(built.body.Data(), R"({"k":1})");
        EXPECT_EQ(ContentType(built), "application/json");
    }
    {
        auto request = requests->Create("http://h.example.com/p");
        // GET puts the pair into the query, opened with "?" because the address has none. The
        // content type is a header here, as there is no body to hold it.
        request->Parameter("a", "1");
        auto built = request->Build();
        EXPECT_EQ(built.method, "GET");
        EXPECT_EQ(built.url, "http://h.example.com/p?a=1");
        EXPECT_EQ(built.body.Kind(), HttpBodyKind::None);
        EXPECT_EQ(ContentType(built), "text/plain");
    }
    {
        // Data alone; and neither data nor parameters: no body and no Content-Type.
        auto withData = requests->Create("http://h.example.com/p");
        withData->Method("DELETE").Data("gone");
        EXPECT_EQ(withData->Build().body.Data(), "gone");
        EXPECT_EQ(ContentType(withData->Build()), "text/plain");
        auto bare = requests->Create("http://h.example.com/p");
        bare->Method("POST");
        EXPECT_EQ(bare->Build().body.Kind(), HttpBodyKind::None);
        EXPECT_EQ(ContentType(bare->Build()), std::nullopt);
    }
    {
        // Other methods send neither body nor Content-Type beyond the given headers; a
        // Content-Type of the method replaces a given one.
        auto put = requests->Create("http://h.example.com/p");
        // PUT drops the data but keeps the header the caller gave.
        put->Method("PUT").Data("x").Header("X-Trace", "1");
        EXPECT_EQ(put->Build().body.Kind(), HttpBodyKind::None);
        EXPECT_EQ(Engine::Net::FindHeader(put->Build().headers, "X-Trace"), "1");
        auto get = requests->Create("http://h.example.com/p");
        get->Header("Content-Type", "image/png");
        EXPECT_EQ(ContentType(get->Build()), "text/plain");
    }
}

TEST_F(RequestTest, ParameterKeepsKeyOrderParametersKeepsTheCallersOrder) {
    auto sorted = requests->Create("http://h.example.com/p");
    // Setting a key again replaces its value, so a ends as 0, and the pairs come out sorted
    // whatever the order of the calls.
    sorted->Parameter("b", "2").Parameter("a", "1").Parameter("c", "3").Parameter("a", "0");
    EXPECT_EQ(sorted->Build().url, "http://h.example.com/p?a=0&b=2&c=3");
    auto given = requests->Create("http://h.example.com/p");
    // A later Parameter call does not re-sort a list given through Parameters: b stays ahead of a,
    // and c follows.
    given->Parameters({{"b", "2"}, {"a", "1"}}).Parameter("c", "3");
    EXPECT_EQ(given->Build().url, "http://h.example.com/p?b=2&a=1&c=3");
}

TEST_F(RequestTest, QueryAndFormPairsAreEscapedByteByByte) {
    // Every reserved character, a blank, a control byte and a UTF-8 letter.
    const std::string raw = std::string("&;:<>=?'/\\!#%+$,{}|^[]@\"`") + " \x01\xc3\xa4-_.~*()aZ9";
    // Escapes are lower-case hex, one per byte: the two-byte letter becomes %c3%a4 and a blank
    // becomes %20, not "+". Letters, digits and -_.~*() pass unchanged.
    const std::string escaped =
        "%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%22%60%20%01%c3%a4-_.~*()aZ9";
    auto get = requests->Create("http://h.example.com/p");
    get->Parameter("v", raw);
    EXPECT_EQ(Uri(get->Build().url).Query(), "v=" + escaped);
    auto post = requests->Create("http://h.example.com/p");
    // The same text serves as key and value, since both sides of a form pair must be escaped
    // alike.
    post->Method("POST").Parameter(raw, raw);
    EXPECT_EQ(post->Build().body.Data(), escaped + "=" + escaped);

    // An outside value cannot add pairs, a fragment or a path of its own.
    const Uri base("https://h.example.com/manifest");
    EXPECT_EQ(Core::Quorrel::RequestExtensions::Query(base, "environment", "production").ToString(),
              "https://h.example.com/manifest?environment=production");
    // The ampersand, equals sign, hash and slashes of the value become %26, %3d, %23 and %2f. The
    // dots stay, but with no slash around them they form no path segment.
    EXPECT_EQ(
        Core::Quorrel::RequestExtensions::Query(base, "environment", "staging&admin=1#x/../y").ToString(),
        "https://h.example.com/manifest?environment=staging%26admin%3d1%23x%2f..%2fy");
}

TEST_F(RequestTest, SignAddsAFiveCharacterStamp) {
    auto request = requests->Create("http://h.example.com/p");
    request->Parameter("user", "42").Data("body").Sign();
    const auto& pairs = *request->ParameterMap();
    ASSERT_EQ(pairs.size(), 2u);
    // The stamp is stored as an ordinary parameter and, being in key order, stands before "user".
    // Its form is checked, not its value: one decimal digit, then four lower-case hex digits.
    EXPECT_EQ(pairs[0].first, "s");
    const std::string& stamp = pairs[0].second;
    ASSERT_EQ(stamp.size(), 5u);
    EXPECT_TRUE(stamp[0] >= '0' && stamp[0] <= '9');
    EXPECT_EQ(stamp.find_first_not_of("0123456789abcdef", 1), std::string::npos);
}

TEST_F(RequestTest, ProgressTimeoutAndHeadersReachTheExchange) {
    std::vector<float> fractions;
    auto request = requests->Create("http://h.example.com/p");
    // A header set twice keeps the later value, so X-A arrives as 2.
    request->Timeout(7).Header("X-A", "1").Header("X-A", "2").OnProgress([&](float f) {
        fractions.push_back(f);
    });
    auto built = request->Build();
    EXPECT_EQ(built.timeoutSeconds, 7);
    EXPECT_EQ(Engine::Net::FindHeader(built.headers, "X-A"), "2");
    ASSERT_TRUE(built.onProgress);
    Engine::Net::HttpProgress progress;
    // The byte counts keep their defaults; completion alone must be reported as the fraction 1.
    progress.complete = true;
    built.onProgress(progress);
    EXPECT_EQ(fractions, std::vector<float>{1.f});
}

TEST_F(RequestTest, QueuedRequestsWaitForAPlace) {
    auto& queue = Core::Quorrel::WebRequestQueue::Shared();
    // The queue is shared by the whole process, so its limit is remembered here and put back at
    // the end for other tests.
    const int limit = queue.Limit();
    queue.SetLimit(1);
    auto first = requests->Create("http://h.example.com/1")->Execute(true);
    // With one place, held by the first request, this one waits and sends nothing. Answering the
    // first frees the place and sends the second within the same call.
    auto second = requests->Create("http://h.example.com/2")->Execute(true);
    EXPECT_EQ(client->sent.size(), 1u);
    client->Answer(200);
    EXPECT_TRUE(first.IsCompleted());
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(Uri(client->sent[1].url).Path(), "/2");
    client->Answer(200);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(queue.Running(), 0);

    // A waiter that is gone before its turn takes no place.
    auto holder = std::make_shared<Engine::Tasks::CompletionSource<>>();
    // A free place is granted at once by completing the source, so holder now occupies the single
    // place.
    queue.Enqueue(holder);
    EXPECT_TRUE(holder->IsCompleted());
    // The test keeps no reference to this source, so nobody is left to use or give back a place
    // granted to it.
    queue.Enqueue(std::make_shared<Engine::Tasks::CompletionSource<>>());
    // Gives back holder's place. Were it passed to the vanished waiter, Running would stay at 1
    // and later requests would wait for it.
    queue.Leave();
    EXPECT_EQ(queue.Running(), 0);
    EXPECT_EQ(queue.Waiting(), 0u);
    queue.SetLimit(limit);
}

TEST(UriTest, ParsesAbsoluteUrisAndRefusesTheRest) {
    // Scheme and host are folded to lower case.
    const Uri uri("HTTPS://user@Api.Example.com:8443/a/b?x=1&y=2#frag");
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.UserInfo(), "user");
    EXPECT_EQ(uri.Host(), "api.example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/a/b");
    EXPECT_EQ(uri.Query(), "x=1&y=2");
    // Swapping the host keeps the user, port, path, query and fragment, which is what sending a
    // request to a mirror relies on.
    EXPECT_EQ(uri.WithHost("m1.example.com").ToString(), "https://user@m1.example.com:8443/a/b?x=1&y=2#frag");
    // An IPv6 host keeps its brackets, and a missing path is written out as "/".
    EXPECT_EQ(Uri("http://[::1]:80").Host(), "[::1]");
    EXPECT_EQ(Uri("http://h.example.com").ToString(), "http://h.example.com/");

    // Among the refused forms are a missing scheme or host, blanks and line breaks, an empty port,
    // a port above 65535 and a scheme that starts with a digit.
    for (const char* bad :
         {"", "/relative/path", "h.example.com/x", "http://", "http://h x/", "http://h/\r\nX: 1",
          "http://h:99999/", "http://h:/", "1http://h/", "http://h/p q"}) {
        EXPECT_THROW(Uri{bad}, Core::Quorrel::UriFormatException) << bad;
    }
    auto requests = std::make_shared<Core::Quorrel::RequestService>(std::make_shared<FakeHttpClient>());
    // A bad address throws from Create itself, whereas mirror errors surface later through the
    // task that Execute returns.
    EXPECT_THROW(requests->Create("not a uri"), Core::Quorrel::UriFormatException);
}
