/*
 * Keeps a manifest in force and refreshes it from the server. Push spaces the requests, Load runs
 * one at a time, and an accepted answer is saved to the cache file, from which Process reads it
 * back and announces it; start-up goes through the same Process. _update holds the start of the
 * last load, with 0 lifting the spacing, and _cancellation marks a deferred load that is waiting.
 * _active gates new loads, while _lifetime cuts off running waits. Inject must come before Setup.
 */
#include "Core/Quorrel/QuorrelManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/ManifestEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/LogRedaction.h"
#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestExtensions.h"
#include "Core/Quorrel/Server.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Quorrel {

using Core::Common::TimeMachine;
using Engine::Tasks::Task;

namespace {

// Request bodies: compact, invalid UTF-8 replaced rather than failing the whole request.
std::string Compact(const nlohmann::ordered_json& body) {
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// The manifest starts empty rather than null. _frametime starts at the present, since from zero
// the first Tick would see a huge jump and push.
QuorrelManager::QuorrelManager(bool admin)
    : _admin(admin),
      _manifest(std::make_shared<Core::Quorrel::Manifest>()),
      _frametime(TimeMachine::NowUnixMilliseconds(false)) {}

QuorrelManager::~QuorrelManager() = default;

void QuorrelManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _serverConfig = injector.Get<ServerConfig>();
    _requests = injector.Get<RequestService>();
    _modifiers = injector.GetAll<IManifestModifier>();
    _automation = injector.TryGet<Core::Interface::Automation::IAutomationEnvironment>();
}

void QuorrelManager::DeclareHandlers(Core::Events::HandlerTable<QuorrelManager>& table) {
    using Core::Events::ApplicationEventSignal;
    table.On(ApplicationEventSignal::RESUME, &QuorrelManager::Push);
    table.On(ApplicationEventSignal::FLUSH, &QuorrelManager::Deactivate);
    table.On(ApplicationEventSignal::RESTART, &QuorrelManager::OnSynchro);
    table.On(ApplicationEventSignal::CLEANUP, &QuorrelManager::OnCleanup);
}

// The order matters: _active is settled first, because Observe and Load do nothing while it is
// false, and the cached manifest is read next, so that Validate can complete a partial answer from
// it. Prepare, Collect and Observe are not awaited; set-up waits just SetupFrames frames, not for
// the server.
Task<bool> QuorrelManager::Setup() {
    auto self = shared_from_this();
    Engine::Tasks::CancellationToken token = self->_lifetime.Token();
    self->_active = self->_serverConfig && self->_serverConfig->Has(Server::Name);
    // The cached manifest is in force before any network traffic.
    self->Process();
    self->Prepare().Forget();
    self->Collect().Forget();
    self->Observe(token).Forget();
    co_await Engine::Tasks::WaitFrames(SetupFrames, token);
    co_return true;
}

// Pushes at once, then after each period. The coroutine holds self, so the client lives on until
// the loop ends: after the running delay once _active is cleared, or through the token that
// Dispose cancels.
Task<> QuorrelManager::Observe(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    while (self->_active) {
        self->Push();
        co_await Engine::Tasks::Delay(PeriodSeconds, token);
    }
}

// The first match wins: "production" outside admin clients, whatever is stored; then the saved
// preference, even an empty one; then a non-empty automation argument; then the build's default.
std::string QuorrelManager::Environment() const {
    if (!_admin) return "production";
    auto preferences = DevicePreferences();
    if (preferences && preferences->HasKey(ENVIRONMENT)) return preferences->GetString(ENVIRONMENT);
    if (_automation) {
        std::string environment = _automation->GetString(AutomationEnvironmentKey, "");
        if (!environment.empty()) return environment;
    }
    return Core::Common::Constants::Debug() ? "develop" : "staging";
}

std::string QuorrelManager::Timewarp() const {
    if (!_admin) return "False";
    auto preferences = DevicePreferences();
    return preferences ? preferences->GetString(TIMEWARP, "True") : "True";
}

// Starts no load by itself; Url asks Environment anew for each request that carries it, so the
// change shows in the next one.
void QuorrelManager::SetEnvironment(const std::string& environment) {
    auto preferences = DevicePreferences();
    preferences->SetString(ENVIRONMENT, environment);
    preferences->Save();
}

void QuorrelManager::SetTimewarp(bool timewarp) {
    auto preferences = DevicePreferences();
    preferences->SetString(TIMEWARP, timewarp ? "True" : "False");
    preferences->Save();
}

std::shared_ptr<Engine::Prefs::Preferences> QuorrelManager::DevicePreferences() const {
    if (_serverConfig && _serverConfig->Preferences()) return _serverConfig->Preferences();
    return Engine::Prefs::Preferences::Shared();
}

// Loads at once when _update is 0 or the window has passed, otherwise schedules one deferred load
// that stands for further pushes as well. Were TIMEOUT 10000, a push 4000 ms after the last load
// would wait 6 s; with elapsed at -5000 the difference would be 15000, which min caps at 10000.
void QuorrelManager::Push() {
    if (_update != 0) {
        const std::int64_t elapsed = TimeMachine::NowUnixMilliseconds(true) - _update;
        if (elapsed <= TIMEOUT) {
            if (_cancellation) return;
            // The wait runs to the end of the spacing window. A game clock moved back (a
            // time-lapse reduced) makes `elapsed` negative; the window still ends at most
            // TIMEOUT from now instead of days later.
            const std::int64_t wait = std::min(TIMEOUT - elapsed, TIMEOUT);
            _cancellation = std::make_shared<Engine::Tasks::CancellationTokenSource>();
            Deferred(static_cast<double>(wait) / 1000.0, _cancellation).Forget();
            return;
        }
    }
    Load().Forget();
}

Task<> QuorrelManager::Deferred(double seconds,
                                std::shared_ptr<Engine::Tasks::CancellationTokenSource> source) {
    auto self = shared_from_this();
    Engine::Tasks::CancellationToken token = source->Token();
    co_await Engine::Tasks::Delay(seconds, token);
    // Clears the marker only if it is still this call's own, and does so before Load, so that a
    // later push can schedule again.
    if (self->_cancellation == source) {
        self->_cancellation->Dispose();
        self->_cancellation.reset();
    }
    self->Load().Forget();
}

// Lifts the spacing but not the other checks: Load still returns when one is running, the client
// is inactive or the network is unreachable.
void QuorrelManager::ForcePush() {
    _update = 0;
    Push();
}

void QuorrelManager::AddUserID(nlohmann::ordered_json& body) const {
    body["user_id"] =
        _profileManager ? nlohmann::ordered_json(_profileManager->UserID()) : nlohmann::ordered_json();
}

void QuorrelManager::AddPlayer(nlohmann::ordered_json& body) const {
    body["platform"] = Core::Common::Device::Platform();
    body["version"] = Core::Common::Device::Version();
}

void QuorrelManager::AddTime(nlohmann::ordered_json& body) const {
    body["timestamp"] = TimeMachine::NowUnixSeconds(true);
    body["useClientTimeAsServer"] = Engine::Text::ToLowerAscii(Timewarp());
}

void QuorrelManager::AddParameters(nlohmann::ordered_json& body) const {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    if (_profileManager) {
        for (const auto& [key, value] : _profileManager->Parameters()) {
            parameters[key] =
                value.IsNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(value.ToString());
        }
    }
    body["parameters"] = std::move(parameters);
}

std::optional<std::string> QuorrelManager::Url(std::string_view path, bool environment) const {
    if (!_serverConfig) return std::nullopt;
    std::optional<std::string> server = _serverConfig->Get(Server::Name);
    if (!server) return std::nullopt;
    // The environment may come from a preference or an automation argument: it is escaped,
    // so that it can add no pair, path or fragment of its own.
    Uri uri(*server + std::string(path));
    if (environment) uri = RequestExtensions::Query(uri, "environment", Environment());
    return uri.ToString();
}

// The path and body are taken by value, so that they live in the coroutine while it waits. A
// missing server comes back as a result with an error text, while a missing request service
// throws. A body turns the request into a JSON POST.
Task<Engine::Net::HttpResult> QuorrelManager::Call(std::string path, std::optional<std::string> body,
                                                   bool environment) {
    auto self = shared_from_this();
    std::optional<std::string> url = self->Url(path, environment);
    if (!url) {
        Engine::Net::HttpResult missing;
        missing.error = fmt::format("The server {} is not configured", Server::Name);
        co_return missing;
    }
    if (!self->_requests) throw std::logic_error("QuorrelManager has no request service");
    std::shared_ptr<Request> request = self->_requests->Create(*url);
    request->Timeout(self->_requestTimeout);
    if (body) request->Method("POST").ContentType("application/json").Data(std::move(*body));
    // Dispose cancels the lifetime token, which ends the wait for this exchange; Load catches the
    // cancellation.
    Task<Engine::Net::HttpResult> exchange = request->Execute(false);
    Task<Engine::Net::HttpResult> guarded =
        Engine::Tasks::WithCancellation(std::move(exchange), self->_lifetime.Token());
    Engine::Net::HttpResult result = co_await guarded;
    co_return result;
}

Task<> QuorrelManager::Load() {
    auto self = shared_from_this();
    // These returns skip Clear, which during another load would reset that load's _loading flag.
    // Without a network _update stays as it was, so the attempt does not hold back the next push.
    if (self->_loading || !self->_active) co_return;
    if (!Core::Common::Device::IsNetworkReachable()) co_return;
    self->_loading = true;
    // Taken before the request, so the window runs from its start and a failed load is spaced like
    // a successful one.
    self->_update = TimeMachine::NowUnixMilliseconds(true);
    try {
        nlohmann::ordered_json body = nlohmann::ordered_json::object();
        self->AddUserID(body);
        self->AddPlayer(body);
        self->AddTime(body);
        self->AddParameters(body);
        Task<Engine::Net::HttpResult> call = self->Call("/manifest", Compact(body));
        Engine::Net::HttpResult result = co_await call;
        if (result.IsSuccess() && Request::Succeeded(result)) {
            self->OnLoadingSuccess(result.text);
        } else {
            self->OnLoadingFailure(result.text, result.error);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Disposed while in flight.
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[Quorrel] Manifest loading error: {}", LogRedaction::Cut(error.what())));
    }
    // Reached after success, failure and the caught exceptions alike; with _loading left true no
    // later load could start.
    self->Clear();
}

// Also cancels a load deferred while this one was running, so a push made in that time brings no
// second request.
void QuorrelManager::Clear() {
    _loading = false;
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
        _cancellation.reset();
    }
}

// The size is tested before the text is logged or parsed, and a failing step leaves the manifest
// in force untouched. Validate may make the new manifest share lists with the current one; that
// ends when Process installs a separate one read from the file.
void QuorrelManager::OnLoadingSuccess(const std::string& text) {
    if (text.size() > MaxManifestBytes) {
        Engine::Log::Warning(
            fmt::format("[Quorrel] Manifest loading failure: the answer of {} bytes exceeds {} bytes",
                        text.size(), MaxManifestBytes));
        return;
    }
    Engine::Log::Info("[Quorrel] Manifest loading success:\n" + LogRedaction::Json(text));
    std::shared_ptr<Core::Quorrel::Manifest> manifest = Parse(text);
    if (!manifest) return;
    if (!manifest->Validate(_manifest)) return;
    if (!Persist(*manifest)) return;
    Process();
}

void QuorrelManager::OnLoadingFailure(const std::string& text, const std::string& error) {
    Engine::Log::Info(fmt::format("[Quorrel] Manifest loading failure: {}\n{}", LogRedaction::Cut(error),
                                  LogRedaction::Json(text)));
}

std::shared_ptr<Core::Quorrel::Manifest> QuorrelManager::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    try {
        return Core::Json::Json::Deserialize<std::shared_ptr<Core::Quorrel::Manifest>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[Quorrel] Manifest reading failure: {}", LogRedaction::Cut(error.what())));
        return nullptr;
    }
}

// A serialization error is caught before Save, so the file keeps its former content, and the false
// result keeps OnLoadingSuccess from processing it again.
bool QuorrelManager::Persist(const Core::Quorrel::Manifest& manifest) {
    std::string text;
    try {
        text = Core::Json::Json::Serialize(manifest, Core::Common::Constants::Debug()
                                                         ? Core::Json::Formatting::Indented
                                                         : Core::Json::Formatting::None);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Quorrel] Manifest writing failure: {}", error.what()));
        return false;
    }
    return Core::Persistence::Persistence::Save(FILENAME, text);
}

// Without a file or with unreadable text the current manifest stays. The content server is
// remapped and the manifest swapped before UPDATE is dispatched, so handlers already find the new
// state.
void QuorrelManager::Process() {
    std::optional<std::string> text = Core::Persistence::Persistence::Load(FILENAME);
    if (!text) return;
    std::shared_ptr<Core::Quorrel::Manifest> manifest = Parse(*text);
    if (!manifest) return;
    RemapContentServer(manifest->CDN());
    if (Core::Common::Constants::Editor()) ApplyModifiers(*manifest);
    _manifest = std::move(manifest);
    if (_dispatcher)
        _dispatcher->Dispatch(Core::Events::SignalEvent(Core::Events::ManifestEventSignal::UPDATE));
}

void QuorrelManager::RemapContentServer(const std::optional<std::string>& cdn) const {
    if (!cdn) return;
    // Bundle locations that carry the tokens become this address. Anything but an http(s)
    // URL (a local path, "file:", "..") would let a server answer point content loads at
    // files of the device.
    bool web = false;
    // Text on which Uri throws is refused like a wrong scheme; mappings made earlier then stay in
    // place.
    try {
        Uri uri(*cdn);
        web = uri.Scheme() == "http" || uri.Scheme() == "https";
    } catch (const std::exception&) {
        web = false;
    }
    if (!web) {
        Engine::Log::Warning(
            fmt::format("[Quorrel] Content server refused: {}", LogRedaction::Cut(*cdn, 256)));
        return;
    }
    Core::Common::AssetSystemToolkit::Remap("$CDN_LC$", *cdn);
    Core::Common::AssetSystemToolkit::Remap("$CDN_EC$", *cdn);
}

// Modifiers run in order, and each sees what the ones before it added. Insert skips nulls and
// campaigns whose content is already listed, so a modifier may return the list it was given plus
// its own additions.
void QuorrelManager::ApplyModifiers(Core::Quorrel::Manifest& manifest) const {
    for (const auto& modifier : _modifiers) {
        if (!modifier) continue;
        // A copy, because inserting below may reallocate the manifest's own list.
        const auto extended =
            manifest.ExtendedCampaigns() ? *manifest.ExtendedCampaigns() : IManifestModifier::CampaignList{};
        for (auto& campaign : modifier->GetExtendedCampaigns(extended))
            manifest.InsertExtendedCampaign(campaign);
        const auto loadable =
            manifest.LoadableCampaigns() ? *manifest.LoadableCampaigns() : IManifestModifier::CampaignList{};
        for (auto& campaign : modifier->GetLoadableCampaigns(loadable))
            manifest.InsertLoadableCampaign(campaign);
    }
}

// A gap above TIMESHIFT between two ticks, forwards or backwards, lifts the spacing and asks for a
// load. _frametime is updated on each tick, so one jump triggers one push. It is read with false,
// unlike _update, and the two must not be compared.
void QuorrelManager::Tick() {
    const std::int64_t now = TimeMachine::NowUnixMilliseconds(false);
    if (std::fabs(static_cast<double>(now - _frametime)) > static_cast<double>(TIMESHIFT)) {
        _update = 0;
        Push();
    }
    _frametime = now;
}

// A load in flight is not cancelled and may still install its manifest; the flag is tested only
// before a new load or period.
void QuorrelManager::Deactivate() {
    _active = false;
}

// Overwrites the cache as well as the memory, so that old sections come back neither at the next
// start nor through Validate. No UPDATE is dispatched here.
void QuorrelManager::OnSynchro() {
    _manifest = std::make_shared<Core::Quorrel::Manifest>();
    Persist(*_manifest);
}

// _active goes first, so that nothing woken by the cancellations starts a load. The deferred load
// waits on its own source and is cancelled separately; _lifetime then ends the waits of Setup,
// Observe and Call.
void QuorrelManager::Dispose() {
    _active = false;
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
        _cancellation.reset();
    }
    _lifetime.Cancel();
}

// The pointer leads into the current manifest, which Process and OnSynchro replace, so it must not
// be kept beyond that.
const nlohmann::ordered_json* QuorrelManager::FindParameter(std::string_view key) const {
    return _manifest ? _manifest->FindParameter(key) : nullptr;
}

}  // namespace Core::Quorrel
