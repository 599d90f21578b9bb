#include "Engine/Net/HttpHandle.h"

#include "Engine/Net/IHttpClient.h"

namespace Engine::Net {

bool HttpHandle::Cancel() const {
    auto client = _client.lock();
    return client && client->Cancel(_id);
}

bool HttpHandle::IsPending() const {
    auto client = _client.lock();
    return client && client->IsPending(_id);
}

}  // namespace Engine::Net
