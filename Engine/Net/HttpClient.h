#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Engine/Net/IHttpClient.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Net {

struct HttpClientOptions {
    // Answers (headers and body together) larger than this end as DataError instead of
    // filling memory.
    std::size_t maxResponseBytes = 32u * 1024u * 1024u;
    int maxRedirects = 10;
    // Limit for establishing the connection, apart from the request's own time-out.
    int connectTimeoutSeconds = 30;
    std::string userAgent = "CleanerGame";
    // Certificate authorities to trust instead of the system's (tests with their own CA).
    std::string caBundlePath;
};

// The HTTP client over libcurl's multi interface. Transfers advance only in Poll, which
// the main loop calls once per frame (AttachTo); results and progress are reported from
// there, on the main thread. Not thread-safe: every call comes from the thread that
// made the client (std::logic_error "HttpClient used from another thread" otherwise).
// TLS peers and host names are always verified; only http and https are spoken, also
// on redirects. Destroying the client aborts what is pending without calling back.
class HttpClient final : public IHttpClient, public std::enable_shared_from_this<HttpClient> {
    struct Passkey {};

public:
    static std::shared_ptr<HttpClient> Create(HttpClientOptions options = {});

    HttpClient(Passkey, HttpClientOptions options);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Send(HttpRequest request, HttpCallback onComplete) override;
    bool Cancel(std::uint64_t id) override;
    bool IsPending(std::uint64_t id) const override;
    // Cancels everything pending; each callback runs with Canceled.
    void CancelAll();

    // Advances every transfer without blocking and reports what ended. Callbacks may
    // send, cancel and poll again (a nested Poll returns at once).
    void Poll();
    // Blocks until a transfer has something to do or the time has passed; returns at
    // once when nothing is pending. For tools and tests that drive the client directly.
    void Wait(int timeoutMilliseconds);

    std::size_t PendingCount() const { return _transfers.size() + _ready.size(); }
    const HttpClientOptions& Options() const { return _options; }

    // Subscribes Poll to the loop's PollEvents phase; the client is not kept alive by it.
    Engine::Runtime::Subscription AttachTo(Engine::Runtime::MainLoop& loop);

    struct Transfer;

private:
    struct Ready {
        std::uint64_t id;
        HttpResult result;
        HttpCallback callback;
    };

    void CheckThread() const;
    void Finish(std::uint64_t id, int curlCode);

    HttpClientOptions _options;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    std::uint64_t _nextId = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> _transfers;
    // Exchanges that failed before they could start; reported by the next Poll.
    std::vector<Ready> _ready;
    bool _polling = false;
    std::thread::id _thread;
};

}  // namespace Engine::Net
