#pragma once

#include <string>

#include "Core/Quorrel/Environment.h"

namespace Core::Quorrel {

// One server row of the server configuration: a server name with its production and
// staging URLs.
class URLConfig {
public:
    URLConfig() = default;
    URLConfig(std::string server, std::string production, std::string staging)
        : _server(std::move(server)), _production(std::move(production)), _staging(std::move(staging)) {}

    const std::string& Server() const { return _server; }
    const std::string& Production() const { return _production; }
    const std::string& Staging() const { return _staging; }

    // The environment the row answers for; set at run time only.
    Core::Quorrel::Environment Environment() const { return _environment; }
    void SetEnvironment(Core::Quorrel::Environment environment) { _environment = environment; }
    // The URL of the current environment.
    const std::string& Url() const {
        return _environment == Core::Quorrel::Environment::Staging ? _staging : _production;
    }

    template <class V>
    void Describe(V& v) {
        v("_server", _server);
        v("_production", _production);
        v("_staging", _staging);
    }

private:
    std::string _server;
    std::string _production;
    std::string _staging;
    Core::Quorrel::Environment _environment = Core::Quorrel::Environment::Production;
};

}  // namespace Core::Quorrel
