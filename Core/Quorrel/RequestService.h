#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Quorrel/DomainSet.h"
#include "Core/Quorrel/Uri.h"
#include "Engine/Net/IHttpClient.h"

namespace Core::Quorrel {

class Request;

// What every request to the studio's servers goes through: the HTTP client and the mirror
// table. One is bound in the root container (by the composition root, or a test) and
// injected into whoever makes requests, so two games in one process never share a client
// or a mirror cursor. Main thread only.
//
//     auto requests = injector.Get<RequestService>();
//     auto request = requests->Create(url);
class RequestService : public std::enable_shared_from_this<RequestService> {
public:
    // Throws std::invalid_argument without a client.
    explicit RequestService(std::shared_ptr<Engine::Net::IHttpClient> client);

    // Throws UriFormatException for a text that is no absolute URI. The request takes the
    // mirror set its host has now.
    std::shared_ptr<Request> Create(std::string_view uri);
    std::shared_ptr<Request> Create(Uri uri);

    // MIRRORS: the mirror hosts of a host, shared by every request of this service
    // (replacing an earlier set of that host). Hosts compare without regard to case.
    void Setup(std::string_view domain, std::vector<std::string> mirrors);
    std::shared_ptr<DomainSet> FindMirrors(std::string_view host) const;
    void ClearMirrors();

    const std::shared_ptr<Engine::Net::IHttpClient>& HttpClient() const { return _client; }

private:
    std::shared_ptr<Engine::Net::IHttpClient> _client;
    std::map<std::string, std::shared_ptr<DomainSet>, std::less<>> _mirrors;
};

}  // namespace Core::Quorrel
