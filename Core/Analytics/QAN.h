#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Common/Base/InvariantText.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Prefs {
class Preferences;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Quorrel {
class ServerConfig;
class RequestService;
}  // namespace Core::Quorrel

namespace Core::Analytics {

class QANService;

// The server name of the analytics collector in the server configuration.
class Server {
public:
    static constexpr const char* QANServerURL = "QANServerURL";
};

// The studio's analytics service: named events with ordered properties, user properties,
// and global parameters added to every later event. Before its set-up it keeps what is
// logged and replays it afterwards; with a collector address it hands every line to the
// transport (QANService), without one it keeps at most MAX_CACHE entries and never sends.
// Main thread only.
class QAN : public Core::Events::HandlesEvents<QAN>,
            public Engine::Container::IInjectable,
            public Core::Interface::Setup::ISetupable {
public:
    static constexpr const char* KEY = "System.Analytics";
    static constexpr const char* VERBOSE_KEY = "System.Analytics.Verbose";
    static constexpr const char* USER_INFO = "updateUserInfo";
    static constexpr const char* LOG_EVENT = "logEvent";
    // Without a collector the held entries would grow for the whole run.
    static constexpr std::size_t MAX_CACHE = 10000;

    // One held line: a user-property line (USER_INFO, no event) or an event (LOG_EVENT).
    struct Entry {
        std::string type;
        std::optional<std::string> event;
        Core::Common::Properties properties;
    };

    QAN();
    ~QAN() override;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    static void DeclareHandlers(Core::Events::HandlerTable<QAN>& t);

    void Inject(Engine::Container::Injector& injector) override;
    void SetServerConfig(std::shared_ptr<Core::Quorrel::ServerConfig> config) {
        _serverConfig = std::move(config);
    }
    void SetRequestService(std::shared_ptr<Core::Quorrel::RequestService> requests) {
        _requests = std::move(requests);
    }
    void SetProfileManager(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles) {
        _profiles = std::move(profiles);
    }
    // The device preferences of the two switches (the shared ones unless set).
    void SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences);

    Engine::Tasks::Task<bool> Setup() override;

    bool Active() const { return _active; }
    bool VerboseLogs() const;
    bool Switch();
    bool Verbose();

    void SetProperty(const std::string& property, std::optional<std::string> value);
    template <class T>
    void SetProperty(const std::string& property, const T& value) {
        SetProperty(property, Core::Common::ToInvariantText(value));
    }
    void SetProperties(const Core::Common::Properties& properties);

    // A null value removes the parameter; works whether or not the service is active.
    void SetParameter(const std::string& name, std::optional<std::string> value);
    template <class T>
    void SetParameter(const std::string& name, const T& value) {
        SetParameter(name, Core::Common::ToInvariantText(value));
    }
    void SetParameters(const Core::Common::Properties& parameters);
    // Kept sorted by name.
    const Core::Common::Properties& Parameters() const { return _parameters; }

    void LogEvent(const std::string& name, const Core::Common::Properties& properties = {});

    const std::shared_ptr<QANService>& Service() const { return _service; }
    std::size_t Cached() const { return _cache.size(); }
    // What is held until a transport takes it (all of it without a collector), in order.
    const std::vector<Entry>& Held() const { return _cache; }

    void OnResume();
    void OnPause();
    void OnFlush();

private:
    void Hold(Entry entry);
    void SendEvent(const std::string& name, const Core::Common::Properties& properties);
    Engine::Tasks::Task<bool> RunSetup();

    std::shared_ptr<Core::Quorrel::ServerConfig> _serverConfig;
    std::shared_ptr<Core::Quorrel::RequestService> _requests;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
    std::shared_ptr<QANService> _service;
    std::optional<std::string> _serverURL;
    std::vector<Entry> _cache;
    Core::Common::Properties _parameters;
    bool _active = true;
    bool _warnedCache = false;
};

}  // namespace Core::Analytics
