/*
 * Creates requests tied to one HTTP client and keeps mirror sets under lowercased host names, so
 * Setup and FindMirrors agree whatever the case. Create passes on shared_from_this, so a
 * shared_ptr must own the service before the first request is made.
 */
#include "Core/Quorrel/RequestService.h"

#include <stdexcept>

#include "Core/Quorrel/Request.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Quorrel {

namespace {

std::string LowerHost(std::string_view host) {
    return Engine::Text::ToLowerAscii(host);
}

}  // namespace

RequestService::RequestService(std::shared_ptr<Engine::Net::IHttpClient> client)
    : _client(std::move(client)) {
    if (!_client) throw std::invalid_argument("RequestService needs an HTTP client");
}

std::shared_ptr<Request> RequestService::Create(std::string_view uri) {
    return Create(Uri(uri));
}

std::shared_ptr<Request> RequestService::Create(Uri uri) {
    return Request::Create(shared_from_this(), std::move(uri));
}

void RequestService::Setup(std::string_view domain, std::vector<std::string> mirrors) {
    // Replacing makes a new set, so a request already holding the old one keeps its mirrors and
    // cursor.
    _mirrors.insert_or_assign(LowerHost(domain), std::make_shared<DomainSet>(std::move(mirrors)));
}

std::shared_ptr<DomainSet> RequestService::FindMirrors(std::string_view host) const {
    auto found = _mirrors.find(LowerHost(host));
    return found == _mirrors.end() ? nullptr : found->second;
}

void RequestService::ClearMirrors() {
    _mirrors.clear();
}

}  // namespace Core::Quorrel
