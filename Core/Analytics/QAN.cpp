/*
 * Builds property bags from events and user properties and hands them to QANService. Until
 * RunSetup has created that service, Hold keeps the entries in _cache, and RunSetup then replays
 * them in order. Global parameters live apart in _parameters and are mixed in when an event is
 * sent. _active gates logging, replay and the pause and resume handlers, while the parameters can
 * change at any time.
 */
#include "Core/Analytics/QAN.h"

#include <map>
#include <vector>

#include "Core/Analytics/QANService.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"

namespace Core::Analytics {

using Core::Interface::Setup::SetupID;

QAN::QAN() : _preferences(Engine::Prefs::Preferences::Shared()) {
    // With the build's analytics flag on the preference is never read: a service switched
    // off is on again at the next launch.
    _active =
        Core::Common::Constants::Analytics() || (_preferences && _preferences->GetString(KEY) == "True");
}

QAN::~QAN() = default;

Core::Interface::Setup::SetupAttribute QAN::SetupDeclaration() {
    return {{SetupID::Analytics}, {SetupID::Session, SetupID::GDPR}};
}

void QAN::DeclareHandlers(Core::Events::HandlerTable<QAN>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::RESUME, &QAN::OnResume, 0)
        .On(ApplicationEventSignal::PAUSE, &QAN::OnPause, 2147483647)
        .On(ApplicationEventSignal::QUIT, &QAN::OnPause, 2147483647)
        .On(ApplicationEventSignal::FLUSH, &QAN::OnFlush, 0);
}

void QAN::Inject(Engine::Container::Injector& injector) {
    _serverConfig = injector.TryGet<Core::Quorrel::ServerConfig>();
    _requests = injector.TryGet<Core::Quorrel::RequestService>();
    _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

void QAN::SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences) {
    // _active is not read again from the new preferences; they serve only later reads and writes
    // of the two switches.
    if (!preferences) preferences = Engine::Prefs::Preferences::Shared();
    _preferences = std::move(preferences);
}

bool QAN::VerboseLogs() const {
    return _preferences && _preferences->GetString(VERBOSE_KEY, "False") == "True";
}

// Returns the new state, which the cheat checkbox shows. Switching off stops new lines only: those
// QANService already has are still posted.
bool QAN::Switch() {
    _active = !_active;
    if (_preferences) _preferences->SetString(KEY, _active ? "True" : "False");
    return _active;
}

bool QAN::Verbose() {
    const bool verbose = !VerboseLogs();
    if (_preferences) _preferences->SetString(VERBOSE_KEY, verbose ? "True" : "False");
    return verbose;
}

Engine::Tasks::Task<bool> QAN::Setup() {
    co_return co_await RunSetup();
}

Engine::Tasks::Task<bool> QAN::RunSetup() {
    _serverURL = _serverConfig ? _serverConfig->Get(Server::QANServerURL) : std::nullopt;
    // Without an address or a request service _service stays null and entries go on being held.
    // The set-up still returns true, so missing analytics is not reported as a failed start.
    if (!_serverURL || _serverURL->empty() || !_requests) {
        Engine::Log::Warning("[QAN] Service NOT available: server URL is not setuped!");
    } else {
        std::string userID;
        if (_profiles) userID = _profiles->UserID();
        if (userID.empty()) userID = Core::Common::Device::UserID();
        _service =
            QANService::Create(_requests, {*_serverURL, userID, Core::Common::Device::Platform(),
                                           Core::Common::Device::Version(), Core::Common::Device::AppCode()});
    }
    // These lines go straight to a new service, ahead of the held entries; without a service they
    // are held themselves.
    Core::Common::Properties device;
    device.Add("platform", Core::Common::Device::Platform());
    device.Add("vendor_id", Core::Common::Device::VendorID());
    device.Add("current_version", Core::Common::Device::Version());
    SetProperties(device);
    if (Core::Common::Constants::Admin()) SetProperty("admin", true);
    if (_service) {
        auto cached = std::move(_cache);
        _cache.clear();
        // If the service was switched off meanwhile, SetProperties returns early and events are
        // skipped, so the held entries are dropped here.
        for (auto& entry : cached) {
            if (entry.type == USER_INFO) {
                SetProperties(entry.properties);
            } else if (_active) {
                // Calling LogEvent instead would write the verbose log line a second time.
                // LogEvent is what holds such entries and it always fills in the name, so event
                // has a value.
                SendEvent(*entry.event, entry.properties);
            }
        }
    }
    co_return true;
}

void QAN::Hold(Entry entry) {
    // With 10000 entries held, the next call erases the first and appends the new one, so the size
    // stays at 10000. The warning is logged once per object.
    if (!_service && _cache.size() >= MAX_CACHE) {
        _cache.erase(_cache.begin());
        if (!_warnedCache) {
            _warnedCache = true;
            Engine::Log::Warning("[QAN] Service: held events over the limit; the oldest are dropped");
        }
    }
    _cache.push_back(std::move(entry));
}

void QAN::SetProperty(const std::string& property, std::optional<std::string> value) {
    Core::Common::Properties properties;
    if (value) properties.Add(property, *value);
    SetProperties(properties);
}

void QAN::SetProperties(const Core::Common::Properties& properties) {
    if (!_active) return;
    if (!_service) {
        Hold({USER_INFO, std::nullopt, properties});
        return;
    }
    Core::Common::Properties bag;
    bag.Add("eventType", std::string(USER_INFO));
    for (const auto& [key, value] : properties)
        if (value) bag.Set(key, *value);
    _service->Send(bag);
}

void QAN::SetParameter(const std::string& name, std::optional<std::string> value) {
    // Rebuilding through a std::map is what keeps the names sorted: adding "b" to "a" and "c"
    // gives a, b, c. Removing an unknown name leaves the set as it was.
    std::map<std::string, std::string> sorted;
    for (const auto& [key, text] : _parameters)
        if (text) sorted[key] = *text;
    if (value)
        sorted[name] = *value;
    else
        sorted.erase(name);
    _parameters.Clear();
    for (const auto& [key, text] : sorted) _parameters.Set(key, text);
}

void QAN::SetParameters(const Core::Common::Properties& parameters) {
    for (const auto& [key, value] : parameters) SetParameter(key, value);
}

void QAN::LogEvent(const std::string& name, const Core::Common::Properties& properties) {
    // While the service is off events are dropped, not held, so switching it on later does not
    // bring them back.
    if (!_active) return;
    if (Core::Common::Constants::Admin() && VerboseLogs()) Engine::Log::Info("[QAN] Track - " + name);
    if (!_service) {
        Hold({LOG_EVENT, name, properties});
        return;
    }
    SendEvent(name, properties);
}

void QAN::SendEvent(const std::string& name, const Core::Common::Properties& properties) {
    // Needs _service, which both callers have checked. Time and global parameters are taken now,
    // so a held event gets those of its replay.
    Core::Common::Properties bag;
    bag.Add("timestamp_client", Core::Common::TimeMachine::NowUnixSeconds(true));
    for (const auto& [key, value] : _parameters)
        if (value) bag.Set(key, *value);
    bag.Set("eventType", std::string(LOG_EVENT));
    bag.Set("event", name);
    for (const auto& [key, value] : properties)
        if (value) bag.Set(key, *value);
    _service->Send(bag);
}

void QAN::OnResume() {
    // A resume also lets a service that stopped after a failed post send again.
    if (_active && _service) _service->UpdateSession();
}

void QAN::OnPause() {
    // Writes at once, since the delayed save of QANService might not get its second before the app
    // is stopped.
    if (_active && _service) _service->Persist(true);
}

void QAN::OnFlush() {
    // Lasts for this run only: unlike Switch, the preference is not written.
    _active = false;
}

}  // namespace Core::Analytics
