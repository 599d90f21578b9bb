/*
 * Answers which URL a named server has in the current environment and hands the mirror rows to the
 * request service. Initialize picks the environment, pushes it into the server rows through Setup
 * and then registers the mirrors, so the rows, and the request service if there are mirror rows,
 * must be in place by then. Set and Unset change the stored preference and go through the same
 * Setup, so later lookups follow at once.
 */
#include "Core/Quorrel/ServerConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Core/Json/Json.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Quorrel {

ServerConfig::ServerConfig() : ServerConfig({}, {}) {}

ServerConfig::ServerConfig(std::vector<URLConfig> urls, std::vector<DomainConfig> domains,
                           std::shared_ptr<Engine::Prefs::Preferences> preferences)
    : _urls(std::move(urls)), _domains(std::move(domains)) {
    SetPreferences(std::move(preferences));
}

std::shared_ptr<ServerConfig> ServerConfig::FromJson(
    std::string_view json, std::shared_ptr<Engine::Prefs::Preferences> preferences) {
    auto config = std::make_shared<ServerConfig>(std::vector<URLConfig>{}, std::vector<DomainConfig>{},
                                                 std::move(preferences));
    // Only the two row lists are filled from the text; the environment is applied to them later,
    // when Initialize calls Setup.
    Core::Json::Json::PopulateObject(json, *config);
    return config;
}

void ServerConfig::SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences) {
    if (preferences) {
        _preferences = std::move(preferences);
    } else {
        _preferences = Engine::Prefs::Preferences::Shared();
    }
}

void ServerConfig::Inject(Engine::Container::Injector& injector) {
    _requests = injector.Get<RequestService>();
}

void ServerConfig::Initialize() {
    Core::Quorrel::Environment environment = Core::Quorrel::Environment::Production;
    if (_forced) {
        environment = *_forced;
    } else if (_preferences->HasKey(KEY)) {
        const std::string stored = _preferences->GetString(KEY);
        if (!TryParseEnvironment(stored, environment)) {
            Engine::Log::Warning(
                fmt::format("[Quorrel] Unknown server environment \"{}\"; using Production", stored));
        }
    }
    Setup(environment);
    // Checked after Setup, so the server rows have already been switched when this throws.
    if (!_domains.empty() && !_requests)
        throw std::logic_error("The server configuration has mirror rows but no request service");
    for (const DomainConfig& row : _domains) {
        if (row.Mirrors().empty()) {
            Engine::Log::Warning(
                fmt::format("[Quorrel] The host {} lists no mirror; its requests fail", row.Domain()));
        }
        // An empty list is registered too, so requests to that host fail instead of going to the
        // host itself.
        _requests->Setup(row.Domain(), row.Mirrors());
    }
}

void ServerConfig::Setup(Core::Quorrel::Environment environment) {
    _environment = environment;
    for (URLConfig& row : _urls) row.SetEnvironment(environment);
}

bool ServerConfig::Has(std::string_view server) const {
    return Get(server).has_value();
}

std::optional<std::string> ServerConfig::Get(std::string_view server) const {
    for (const URLConfig& row : _urls) {
        // A row with an empty URL is passed over rather than ending the search, so a later row of
        // the same name can still answer.
        if (row.Server() == server && !row.Url().empty()) return row.Url();
    }
    return std::nullopt;
}

void ServerConfig::Set(Core::Quorrel::Environment environment, bool override) {
    // Only the key's presence counts: stored text that names no environment also blocks a call
    // without override.
    if (!override && _preferences->HasKey(KEY)) return;
    _preferences->SetString(KEY, EnvironmentName(environment));
    _preferences->Save();
    Setup(environment);
}

void ServerConfig::Unset() {
    _preferences->Delete(KEY);
    _preferences->Save();
    Setup(Core::Quorrel::Environment::Production);
}

}  // namespace Core::Quorrel
