/*
 * Builds and sends one HTTP request, repeating it on failure and moving through the host's mirrors
 * if it has any. The chained setters only record values; Execute then loops over Attempt, which
 * calls Build for a fresh HttpRequest each time, so every attempt picks up the mirror current at
 * that moment. Sign must come after the parameters and data are set, because it hashes what is
 * recorded so far. A queued attempt first waits for its turn in the shared WebRequestQueue.
 */
#include "Core/Quorrel/Request.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Quorrel/RequestExtensions.h"
#include "Core/Quorrel/WebRequestQueue.h"
#include "Engine/Hash/Md5.h"
#include "Engine/Net/HttpBody.h"
#include "Engine/Random/Random.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Quorrel {

// The service is checked here because the constructor dereferences it at once. Shared ownership is
// required: Execute and Attempt call shared_from_this.
std::shared_ptr<Request> Request::Create(std::shared_ptr<RequestService> service, Uri uri) {
    if (!service) throw std::invalid_argument("A request needs its request service");
    return std::make_shared<Request>(Passkey{}, std::move(service), std::move(uri));
}

// Members are initialised in the order the class declares them, whatever the order written here.
// _domains reads both _service and uri, so it must be declared after _service and before _uri,
// which moves uri away.
Request::Request(Passkey, std::shared_ptr<RequestService> service, Uri uri)
    : _service(std::move(service)), _domains(_service->FindMirrors(uri.Host())), _uri(std::move(uri)) {}

Request& Request::Method(std::string method) {
    _method = std::move(method);
    return *this;
}

Request& Request::Header(std::string name, std::string value) {
    if (!_headers) _headers.emplace();
    SetPair(*_headers, std::move(name), std::move(value), false);
    return *this;
}

Request& Request::Headers(Pairs headers) {
    _headers = std::move(headers);
    return *this;
}

Request& Request::Parameter(std::string name, std::string value) {
    // A list begun here is kept sorted by name. One handed over through Parameters keeps the
    // caller's order, and later names are appended to it.
    if (!_parameters) {
        _parameters.emplace();
        _sortedParameters = true;
    }
    SetPair(*_parameters, std::move(name), std::move(value), _sortedParameters);
    return *this;
}

Request& Request::Parameters(Pairs parameters) {
    _parameters = std::move(parameters);
    _sortedParameters = false;
    return *this;
}

Request& Request::Data(std::string data) {
    _data = std::move(data);
    return *this;
}

Request& Request::ContentType(std::string contentType) {
    _contentType = std::move(contentType);
    return *this;
}

// Adds the parameter "s": one random character followed by the first four characters of an MD5
// hash. The hash covers that character, the parameter values in list order and then the data. With
// a=1, b=2, data "x" and the character 7, the hashed text is "712x".
Request& Request::Sign() {
    if (!_parameters) {
        _parameters.emplace();
        _sortedParameters = true;
    }
    const std::string digit(1, static_cast<char>('0' + Engine::Random::Range(0, 10)));
    std::string text = digit;
    for (const auto& [key, value] : *_parameters) {
        // Skipping "s" keeps an earlier signature out of the hash, so signing again simply
        // replaces it.
        if (key != "s") text += value;
    }
    if (_data) text += *_data;
    SetPair(*_parameters, "s", digit + Engine::Hash::Md5::Compute(text).substr(0, 4), _sortedParameters);
    return *this;
}

Request& Request::OnProgress(ProgressCallback progress) {
    _progress = std::move(progress);
    return *this;
}

// Counts all attempts, the first included: 3 means at most three exchanges, and 0 or 1 means one.
Request& Request::Reattempts(int count) {
    _reattempts = count;
    return *this;
}

// Applies to each attempt separately: 10 seconds with three attempts can add up to about 30,
// besides any wait in the queue.
Request& Request::Timeout(int seconds) {
    _timeout = seconds;
    return *this;
}

// Replaces the value of a name already present, in its old position, so names added this way stay
// unique. In a sorted list a new name goes before the first greater one: "c" lands between "b" and
// "d".
void Request::SetPair(Pairs& pairs, std::string name, std::string value, bool sorted) {
    auto same =
        std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
    if (same != pairs.end()) {
        same->second = std::move(value);
        return;
    }
    if (sorted) {
        auto at =
            std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return name < pair.first; });
        pairs.insert(at, {std::move(name), std::move(value)});
    } else {
        pairs.emplace_back(std::move(name), std::move(value));
    }
}

bool Request::Succeeded(const Engine::Net::HttpResult& result) {
    return result.kind != Engine::Net::HttpResultKind::ConnectionError &&
           result.kind != Engine::Net::HttpResultKind::ProtocolError && result.error.empty();
}

Engine::Net::HttpRequest Request::Build() const {
    using Engine::Net::HttpBody;
    // Works on a copy, so _uri keeps its original host and the next attempt can switch to another
    // mirror.
    Uri target = _uri;
    if (_domains) {
        if (_domains->Empty()) throw std::logic_error("No mirror is configured for the host " + _uri.Host());
        target = target.WithHost(_domains->Get());
    }
    Engine::Net::HttpRequest request;
    request.method = _method;
    request.timeoutSeconds = _timeout;
    if (_headers) {
        for (const auto& [name, value] : *_headers) request.SetHeader(name, value);
    }
    const bool hasData = _data && !_data->empty();
    if (_method == "GET") {
        request.SetHeader("Content-Type", _contentType);
        if (_parameters && !_parameters->empty()) target = RequestExtensions::Query(target, *_parameters);
    } else if (_method == "POST" || _method == "DELETE") {
        // With both parameters and data, the body is taken by the data and the parameters move to
        // the query. Parameters alone become a form, data alone the text body. GET sends no data,
        // and other methods send neither.
        if (_parameters && hasData) {
            target = RequestExtensions::Query(target, *_parameters);
            request.body = HttpBody::Text(*_data, _contentType);
        } else if (_parameters) {
            request.body = HttpBody::Form(*_parameters);
        } else if (hasData) {
            request.body = HttpBody::Text(*_data, _contentType);
        }
    }
    request.url = target.ToString();
    if (_progress) {
        // The callback is copied into the lambda, so the built request does not depend on this
        // object for it.
        request.onProgress = [progress = _progress](const Engine::Net::HttpProgress& p) {
            progress(p.Fraction());
        };
    }
    return request;
}

Engine::Tasks::Task<Engine::Net::HttpResult> Request::Execute(bool queue) {
    auto self = shared_from_this();
    Engine::Net::HttpResult result;
    for (;;) {
        ++self->_attempt;
        Engine::Tasks::Task<Engine::Net::HttpResult> attempt = self->Attempt(queue);
        result = co_await attempt;
        // A cancelled exchange was ended on purpose (client shut down): not repeated.
        if (Succeeded(result) || result.kind == Engine::Net::HttpResultKind::Canceled) co_return result;
        // Moves on before the limit is tested, so the mirror changes after the last failed attempt
        // as well.
        if (self->_domains) self->_domains->Next();
        if (self->_attempt >= self->_reattempts) co_return result;
    }
}

Engine::Tasks::Task<Engine::Net::HttpResult> Request::Attempt(bool queue) {
    auto self = shared_from_this();
    // Built before joining the queue: if Build throws for want of a mirror, no ticket has been
    // enqueued.
    Engine::Net::HttpRequest request = self->Build();
    std::shared_ptr<Engine::Net::IHttpClient> client = self->_service->HttpClient();
    std::optional<WebRequestQueue::Place> place;
    if (queue) {
        auto ticket = std::make_shared<Engine::Tasks::CompletionSource<>>();
        WebRequestQueue::Shared().Enqueue(ticket);
        Engine::Tasks::Task<> turn = ticket->Task();
        co_await turn;
        // Given back when this attempt ends, also when its frame is cleared unfinished.
        place.emplace(WebRequestQueue::Shared());
    }
    auto source = std::make_shared<Engine::Tasks::CompletionSource<Engine::Net::HttpResult>>();
    // The callback shares ownership of the source, so an answer arriving after this coroutine's
    // frame is gone still has a valid object to write to.
    client->Send(std::move(request),
                 [source](Engine::Net::HttpResult answer) { source->TrySetResult(std::move(answer)); });
    Engine::Tasks::Task<Engine::Net::HttpResult> finished = source->Task();
    Engine::Net::HttpResult result = co_await finished;
    co_return result;
}

}  // namespace Core::Quorrel
