#pragma once

#include <string>
#include <vector>

namespace Core::Quorrel {

// One mirrored host of the server configuration and its mirror hosts.
class DomainConfig {
public:
    DomainConfig() = default;
    DomainConfig(std::string domain, std::vector<std::string> mirrors)
        : _domain(std::move(domain)), _mirrors(std::move(mirrors)) {}

    const std::string& Domain() const { return _domain; }
    const std::vector<std::string>& Mirrors() const { return _mirrors; }

    template <class V>
    void Describe(V& v) {
        v("_domain", _domain);
        v("_mirrors", _mirrors);
    }

private:
    std::string _domain;
    std::vector<std::string> _mirrors;
};

}  // namespace Core::Quorrel
