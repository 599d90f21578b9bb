#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Core/Common/Device/Constants.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Quorrel/IManifestParameters.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Quorrel/ABTest.h"
#include "Core/Quorrel/IManifestModifier.h"
#include "Core/Quorrel/Manifest.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Net/HttpResult.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Quorrel {

// Keeps the player's live-ops manifest current. The set-up installs the manifest cached in
// "Manifest.json" at once and succeeds ten frames later without waiting for the network;
// then a fresh manifest is asked for at once, every 10 minutes of running (scaled frame)
// time and on every resume, with at least 5 minutes between the starts of two loads: a
// request inside that window is deferred to its end, once. A jump of the device clock by
// more than a minute either way, and a forced push (a completed live-ops content), load at
// once. A fresh manifest that passes validation is written to "Manifest.json", read back,
// installed and announced with "ManifestEventSignal.UPDATE" (remote configuration then
// announces "RemoteConfigEvent.UPDATE").
//
// Outside input stays contained: the environment travels escaped in the query, answers
// larger than MaxManifestBytes are dropped, a content server that is not an http(s)
// address is refused (bundle locations could otherwise be turned into local paths), and
// answers are logged with their secrets masked.
//
// The admin tools (environments, A/B tests, inspection and cleanup) live here as well; in a
// build that is not an admin build Prepare and Collect return at once. Their cheats are
// QuorrelAdmin's, bound in admin builds only. Main thread only.
class QuorrelManager : public Core::Interface::Setup::ISetupable,
                       public Core::Interface::Quorrel::IManifestParameters,
                       public Engine::Container::IInjectable,
                       public Engine::Container::ITickable,
                       public Engine::Container::IDisposable,
                       public Core::Events::HandlesEvents<QuorrelManager>,
                       public std::enable_shared_from_this<QuorrelManager> {
public:
    // The minimum spacing of loads and the clock jump that forces one, in milliseconds.
    static constexpr std::int64_t TIMEOUT = 300'000;
    static constexpr std::int64_t TIMESHIFT = 60'000;
    // The load loop's period, in seconds of scaled frame time.
    static constexpr double PeriodSeconds = 600.0;
    static constexpr int SetupFrames = 10;
    static constexpr const char* FILENAME = "Manifest.json";
    static constexpr const char* ENVIRONMENT = "System.Quorrel.Environment";
    static constexpr const char* TIMEWARP = "System.Quorrel.Timewarp";
    // The automation parameter that names the live-ops environment in admin builds.
    static constexpr const char* AutomationEnvironmentKey = "quorrel_environment";
    // A manifest is a few kilobytes; a larger answer is no manifest of this game.
    static constexpr std::size_t MaxManifestBytes = 4u * 1024u * 1024u;
    // Whole seconds one exchange may take, so that a server that never answers cannot keep
    // every later load waiting behind the one in flight.
    static constexpr int DefaultRequestTimeout = 30;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        using Core::Interface::Setup::SetupID;
        return {{SetupID::Manifest}, {SetupID::Profile, SetupID::GDPR}};
    }

    explicit QuorrelManager(bool admin = Core::Common::Constants::Admin());
    ~QuorrelManager() override;

    // Dispatcher, profile manager, server configuration and request service (required), the
    // manifest modifiers and the automation environment (optional).
    void Inject(Engine::Container::Injector& injector) override;
    // The same collaborators by hand (tests, tools).
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }
    void SetProfileManager(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile) {
        _profileManager = std::move(profile);
    }
    void SetServerConfig(std::shared_ptr<ServerConfig> config) { _serverConfig = std::move(config); }
    void SetRequestService(std::shared_ptr<RequestService> requests) { _requests = std::move(requests); }
    void SetAutomationEnvironment(
        std::shared_ptr<Core::Interface::Automation::IAutomationEnvironment> automation) {
        _automation = std::move(automation);
    }
    void SetModifiers(std::vector<std::shared_ptr<IManifestModifier>> modifiers) {
        _modifiers = std::move(modifiers);
    }
    void SetRequestTimeout(int seconds) { _requestTimeout = seconds; }

    // Always true, ten frames after it began.
    Engine::Tasks::Task<bool> Setup() override;

    // The manifest in force; an empty one until a manifest is installed, never null.
    const std::shared_ptr<Core::Quorrel::Manifest>& Manifest() const { return _manifest; }
    // The live-ops environment every call names: "production" outside admin builds.
    std::string Environment() const;
    // Whether the service takes the device's game clock as server time: "True" or "False".
    std::string Timewarp() const;

    // Loads now, or schedules one deferred load when the last load began less than TIMEOUT
    // ago.
    void Push();
    // Forgets the spacing, then pushes.
    void ForcePush();
    // One manifest request; does nothing while one is in flight, while inactive or without a
    // network.
    Engine::Tasks::Task<> Load();
    // Installs and announces the manifest stored in "Manifest.json"; nothing changes when
    // there is none or it cannot be read.
    void Process();

    // A manifest read with the JSON facade; none for empty text and, logged, for text that
    // is no manifest.
    static std::shared_ptr<Core::Quorrel::Manifest> Parse(std::string_view text);
    // Writes "Manifest.json" (indented while the debug flag is on); false when it failed.
    static bool Persist(const Core::Quorrel::Manifest& manifest);

    // The clock test, once per frame.
    void Tick() override;
    // "ApplicationEventSignal.FLUSH": no load starts any more in this run.
    void Deactivate();
    // "ApplicationEventSignal.RESTART": an empty manifest installed and written, unannounced.
    void OnSynchro();
    // Ends the load loop, a deferred load and a load in flight.
    void Dispose() override;

    // Remote configuration reads the manifest in force.
    const nlohmann::ordered_json* FindParameter(std::string_view key) const override;

    // ---- admin tools ----
    // Ask the service for its environments / the player's A/B tests; only in admin builds,
    // with a network, on the Staging server environment and with the live-ops server
    // configured. A response that is not a JSON list fails the task.
    Engine::Tasks::Task<> Prepare();
    Engine::Tasks::Task<> Collect();
    Engine::Tasks::Task<bool> Enforce(std::string id, std::string cohort);
    Engine::Tasks::Task<bool> Acknowledge(ABTest test);
    // The response text, or the error text.
    Engine::Tasks::Task<std::string> InspectABTests();
    Engine::Tasks::Task<std::string> InspectCampaigns();
    // Empty the installed manifest's tests and parameters / campaigns and rewrite
    // "Manifest.json" before asking the service to do the same.
    Engine::Tasks::Task<bool> CleanupABTests();
    Engine::Tasks::Task<bool> CleanupCampaigns();
    Engine::Tasks::Task<bool> Cleanup(bool deactivate);
    // "ApplicationEventSignal.CLEANUP".
    void OnCleanup();

    // Stores the live-ops environment / whether the game clock is taken as server time in the
    // device preferences.
    void SetEnvironment(const std::string& environment);
    void SetTimewarp(bool timewarp);

    const std::shared_ptr<Core::Events::EventDispatcher>& Dispatcher() const { return _dispatcher; }
    bool IsAdmin() const { return _admin; }
    bool IsActive() const { return _active; }
    bool IsLoading() const { return _loading; }
    bool HasDeferredLoad() const { return _cancellation != nullptr; }
    // Game-clock milliseconds of the last load's start; 0 makes the next push load at once.
    std::int64_t LastUpdate() const { return _update; }
    const std::vector<std::string>& Environments() const { return _environments; }
    const std::optional<std::vector<ABTest>>& AdminABTests() const { return _adminABTests; }

    static void DeclareHandlers(Core::Events::HandlerTable<QuorrelManager>& table);

private:
    Engine::Tasks::Task<> Observe(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Deferred(double seconds,
                                   std::shared_ptr<Engine::Tasks::CancellationTokenSource> source);
    void Clear();
    void OnLoadingSuccess(const std::string& text);
    void OnLoadingFailure(const std::string& text, const std::string& error);
    void RemapContentServer(const std::optional<std::string>& cdn) const;
    void ApplyModifiers(Core::Quorrel::Manifest& manifest) const;

    // The request body members shared by the manifest request and the admin calls.
    void AddUserID(nlohmann::ordered_json& body) const;
    void AddPlayer(nlohmann::ordered_json& body) const;
    void AddTime(nlohmann::ordered_json& body) const;
    void AddParameters(nlohmann::ordered_json& body) const;
    // The inspection calls: the player's body to `path`, the answer's text (or the error).
    Engine::Tasks::Task<std::string> Inspect(std::string path, std::string what);
    // The live-ops server's URL followed by the path and, unless told otherwise, the
    // escaped environment; none when the server is not configured.
    std::optional<std::string> Url(std::string_view path, bool environment = true) const;
    // One exchange with the live-ops service (a POST with a JSON body when one is given);
    // an unconfigured server gives a failed result without any traffic.
    Engine::Tasks::Task<Engine::Net::HttpResult> Call(std::string path, std::optional<std::string> body,
                                                      bool environment = true);
    bool CanCollect() const;
    std::shared_ptr<Engine::Prefs::Preferences> DevicePreferences() const;

    bool _admin;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<ServerConfig> _serverConfig;
    std::shared_ptr<RequestService> _requests;
    std::vector<std::shared_ptr<IManifestModifier>> _modifiers;
    std::shared_ptr<Core::Interface::Automation::IAutomationEnvironment> _automation;

    std::shared_ptr<Core::Quorrel::Manifest> _manifest;
    std::int64_t _frametime = 0;
    std::int64_t _update = 0;
    bool _active = false;
    bool _loading = false;
    int _requestTimeout = DefaultRequestTimeout;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    Engine::Tasks::CancellationTokenSource _lifetime;

    std::vector<std::string> _environments;
    std::optional<std::vector<ABTest>> _adminABTests;
};

}  // namespace Core::Quorrel
