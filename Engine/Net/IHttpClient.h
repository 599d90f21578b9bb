#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Net/HttpHandle.h"
#include "Engine/Net/HttpRequest.h"
#include "Engine/Net/HttpResult.h"

namespace Engine::Net {

using HttpCallback = std::function<void(HttpResult)>;

// Sends HTTP exchanges and reports each one's result once, on the main thread. Code that
// makes requests takes this contract, so that tests can answer with a fake.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts the exchange; onComplete runs exactly once with its result (Canceled when
    // it is cancelled), never inside this call. A malformed request (a method or header
    // that is no valid token or holds line breaks) throws std::invalid_argument.
    virtual HttpHandle Send(HttpRequest request, HttpCallback onComplete) = 0;

    // Ends a pending exchange: its callback runs at once, inside this call, with
    // Canceled. False when it had already ended.
    virtual bool Cancel(std::uint64_t id) = 0;
    virtual bool IsPending(std::uint64_t id) const = 0;
};

}  // namespace Engine::Net
