#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Quorrel/DomainSet.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/Uri.h"
#include "Engine/Net/FormEncoding.h"
#include "Engine/Net/HttpRequest.h"
#include "Engine/Net/HttpResult.h"
#include "Engine/Net/IHttpClient.h"
#include "Engine/Tasks/Task.h"

namespace Core::Quorrel {

// One HTTP exchange with the studio's servers, built in a fluent chain and executed once:
//
//     auto request = requests->Create(url);   // requests: the injected RequestService
//     request->Method("POST").ContentType("application/json").Data(body);
//     auto send = request->Execute();
//     Engine::Net::HttpResult result = co_await send;
//     if (!result.IsSuccess()) ...
//
// Execute repeats a failed exchange (connection error, HTTP status of 400 or more, or an
// error text) up to Reattempts attempts in all, at once, without a pause. When the host has
// a mirror set (RequestService::Setup), every attempt goes to the mirror under the set's cursor, and each
// failure moves that cursor for this and every later request to the host. An exchange
// cancelled through the client ends Execute at once, unrepeated. A failed
// exchange is returned, never raised; only an error while building or starting an attempt
// (an invalid mirror host, a mirror set without mirrors, a malformed header) fails the
// task, without further attempts. The attempt count is never reset, so a request executed
// again after its attempts makes one more.
//
// Query and form pairs are escaped as Engine::Net::FormEscape says. Requests log nothing;
// the caller decides what to report. Main thread only.
class Request : public std::enable_shared_from_this<Request> {
    struct Passkey {};

public:
    using Pairs = Engine::Net::FormFields;
    using ProgressCallback = std::function<void(float)>;

    // Sent through the service's client with its mirror set for the host (RequestService::Create).
    static std::shared_ptr<Request> Create(std::shared_ptr<RequestService> service, Uri uri);

    Request(Passkey, std::shared_ptr<RequestService> service, Uri uri);

    // "GET" by default; compared exactly ("GET", "POST", "DELETE" build bodies).
    Request& Method(std::string method);
    // Sets or replaces one header (same name, exact case).
    Request& Header(std::string name, std::string value);
    Request& Headers(Pairs headers);
    // Sets or replaces one parameter. Parameter and Sign keep the map ordered by key
    // (ordinal) when it did not exist yet; Parameters installs the caller's order.
    Request& Parameter(std::string name, std::string value);
    Request& Parameters(Pairs parameters);
    Request& Data(std::string data);
    // "text/plain" by default.
    Request& ContentType(std::string contentType);
    // Adds the stamp parameter "s": a random digit and four hex digits of the MD5 of that
    // digit, the parameter values and the body.
    Request& Sign();
    // Called once per frame with the exchange's progress from 0 to 1.
    Request& OnProgress(ProgressCallback progress);
    // Attempts in all, the first included; 3 by default.
    Request& Reattempts(int count);
    // Whole seconds for one exchange; 0 (the default) is no limit.
    Request& Timeout(int seconds);

    // The finished exchange of the last attempt. With queue, each attempt waits for a place
    // in the shared WebRequestQueue.
    Engine::Tasks::Task<Engine::Net::HttpResult> Execute(bool queue = false);

    // Whether an exchange counts as done rather than failed.
    static bool Succeeded(const Engine::Net::HttpResult& result);

    const Uri& Target() const { return _uri; }
    const std::string& MethodText() const { return _method; }
    const std::optional<Pairs>& ParameterMap() const { return _parameters; }
    int Attempts() const { return _attempt; }
    int MaxAttempts() const { return _reattempts; }
    const std::shared_ptr<DomainSet>& Domains() const { return _domains; }

    // The exchange the next attempt would send (target on the current mirror, headers,
    // body). Throws as Execute's building step does.
    Engine::Net::HttpRequest Build() const;

private:
    Engine::Tasks::Task<Engine::Net::HttpResult> Attempt(bool queue);
    void SetPair(Pairs& pairs, std::string name, std::string value, bool sorted);

    std::shared_ptr<RequestService> _service;
    std::shared_ptr<DomainSet> _domains;
    Uri _uri;
    std::string _method = "GET";
    std::string _contentType = "text/plain";
    std::optional<Pairs> _headers;
    std::optional<Pairs> _parameters;
    bool _sortedParameters = false;
    std::optional<std::string> _data;
    int _reattempts = 3;
    int _attempt = 0;
    int _timeout = 0;
    ProgressCallback _progress;
};

}  // namespace Core::Quorrel
