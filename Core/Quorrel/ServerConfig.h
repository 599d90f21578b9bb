#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Quorrel/DomainConfig.h"
#include "Core/Quorrel/Environment.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/URLConfig.h"
#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Prefs/Preferences.h"

namespace Core::Quorrel {

// The configuration asset that names the servers: server rows (a name with its production
// and staging URLs) and mirror rows (a host with its mirror hosts). The device's server
// environment is kept in the preference "System.Environment" and decides which URL every
// row answers with. The mirror rows go to the injected request service.
class ServerConfig : public Engine::Container::IInitializable, public Engine::Container::IInjectable {
public:
    static constexpr const char* KEY = "System.Environment";

    // Over the shared device preferences (Engine::Prefs::Preferences::Shared).
    ServerConfig();
    ServerConfig(std::vector<URLConfig> urls, std::vector<DomainConfig> domains,
                 std::shared_ptr<Engine::Prefs::Preferences> preferences = nullptr);

    // Reads the asset's JSON ({"_urls": [...], "_domains": [...]}); JsonException on
    // broken text.
    static std::shared_ptr<ServerConfig> FromJson(
        std::string_view json, std::shared_ptr<Engine::Prefs::Preferences> preferences = nullptr);

    // The request service that takes the mirror rows (required).
    void Inject(Engine::Container::Injector& injector) override;
    void SetRequestService(std::shared_ptr<RequestService> requests) { _requests = std::move(requests); }
    const std::shared_ptr<RequestService>& Requests() const { return _requests; }

    // Once, when the container initialises its services: the stored environment
    // ("Production" when none is stored), then the mirror rows in list order. Throws
    // std::logic_error when there are mirror rows and no request service to take them.
    void Initialize() override;

    // Makes Initialize use this environment whatever the device stores, and store nothing
    // (a run against another server that leaves the device's choice alone).
    void Force(Core::Quorrel::Environment environment) { _forced = environment; }

    void Setup(Core::Quorrel::Environment environment);
    // A row whose URL for the current environment is empty counts as no row: a service
    // without an address there is not contacted.
    bool Has(std::string_view server) const;
    // The URL of the first row with that name and a URL for the current environment.
    std::optional<std::string> Get(std::string_view server) const;
    // Stores the environment and switches to it, unless override is false and the device
    // has a stored environment already (a stored choice wins).
    void Set(Core::Quorrel::Environment environment, bool override);
    // Forgets the stored environment and returns to production.
    void Unset();

    Core::Quorrel::Environment Environment() const { return _environment; }
    const std::vector<URLConfig>& Urls() const { return _urls; }
    const std::vector<DomainConfig>& Domains() const { return _domains; }

    void SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences);
    const std::shared_ptr<Engine::Prefs::Preferences>& Preferences() const { return _preferences; }

    template <class V>
    void Describe(V& v) {
        v("_urls", _urls);
        v("_domains", _domains);
    }

private:
    std::vector<URLConfig> _urls;
    std::vector<DomainConfig> _domains;
    Core::Quorrel::Environment _environment = Core::Quorrel::Environment::Production;
    std::optional<Core::Quorrel::Environment> _forced;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
    std::shared_ptr<RequestService> _requests;
};

}  // namespace Core::Quorrel
