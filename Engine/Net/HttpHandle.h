#pragma once

#include <cstdint>
#include <memory>

namespace Engine::Net {

class IHttpClient;

// Refers to one sent exchange without keeping its client alive. A default handle refers
// to nothing.
class HttpHandle {
public:
    HttpHandle() = default;
    HttpHandle(std::weak_ptr<IHttpClient> client, std::uint64_t id) : _client(std::move(client)), _id(id) {}

    // See IHttpClient::Cancel; false when the client is gone.
    bool Cancel() const;
    bool IsPending() const;
    std::uint64_t Id() const { return _id; }

private:
    std::weak_ptr<IHttpClient> _client;
    std::uint64_t _id = 0;
};

}  // namespace Engine::Net
