/*
 * Starts the attribution SDK for the current platform and keeps its answers in the profile, in
 * Device and in the analytics properties. Setup reads the stored profile, picks the platform's
 * settings and gives the SDK callbacks that push commands onto a mutex-guarded queue. LateTick
 * takes one command off and Handle dispatches it. Attribution, session and delayed-update commands
 * run UpdateIDs, whose queries queue a further command only for an id that differs from the stored
 * one. Track bypasses the queue and sends nothing until Setup has succeeded.
 */
#include "Core/Attribution/AttributionManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Attribution/AttributionProfile.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Quorrel/LogRedaction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Attribution {

using Core::Common::Device;
using Core::Interface::Setup::SetupID;
using Core::Quorrel::LogRedaction;

namespace {

constexpr const char* Prefix = "[Attribution]";

// True for a missing, empty or whitespace-only text, as all_of over no characters is true. The
// unsigned char parameter matters: isspace is undefined for the negative values that a plain char
// can hold.
bool Blank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Text(const std::optional<std::string>& text) {
    return text.value_or("");
}

// Text for the log only. A missing field prints as '' instead of dropping its line, so the layout
// is the same for every attribution.
std::string ToInfoString(const Engine::Sdk::Attribution& a) {
    return fmt::format(
        "Network: '{}'\nAD Group: '{}'\nCampaign: '{}'\nCreative: '{}'\nCost Type: '{}'\nCost Amount: '{}'\n"
        "Cost Currency: '{}'\nTracker Name: '{}'\nTracker Token: '{}'\n",
        Text(a.network), Text(a.adgroup), Text(a.campaign), Text(a.creative), Text(a.costType),
        a.costAmount ? fmt::format("{}", *a.costAmount) : std::string(), Text(a.costCurrency),
        Text(a.trackerName), Text(a.trackerToken));
}

// The device id passes through LogRedaction before it enters the text. The retry flag is printed
// for failures only.
std::string ToInfoString(const Engine::Sdk::AttributionSessionResult& r, bool failure) {
    auto text = fmt::format("Device ID: '{}'\nMessage: '{}'\nTimestamp: '{}'\n",
                            LogRedaction::Value("device_id", r.deviceId), r.message, r.timestamp);
    if (failure) text += fmt::format("Will Retry: '{}'\n", r.willRetry);
    return text;
}

std::string ToInfoString(const Engine::Sdk::AttributionEventResult& r, bool failure) {
    auto text = fmt::format(
        "Device ID: '{}'\nMessage: '{}'\nTimestamp: '{}'\nEvent Token: '{}'\nCallback ID: '{}'\n",
        LogRedaction::Value("device_id", r.deviceId), r.message, r.timestamp, r.eventToken, r.callbackId);
    if (failure) text += fmt::format("Will Retry: '{}'\n", r.willRetry);
    return text;
}

}  // namespace

Core::Interface::Setup::SetupAttribute AttributionManager::SetupDeclaration() {
    return {{SetupID::Attribution}, {SetupID::Profile, SetupID::GDPR}};
}

void AttributionManager::DeclareHandlers(Core::Events::HandlerTable<AttributionManager>& t) {
    t.On(Core::Events::ApplicationEventSignal::RESTART, &AttributionManager::OnRestart, 0);
}

void AttributionManager::Inject(Engine::Container::Injector& injector) {
    _services.sdk = injector.Get<Engine::Sdk::AttributionSdk>();
    _services.settings = injector.Get<AttributionSettings>();
    _services.profiles = injector.Get<Core::Interface::Profile::IProfileManager>();
    // Analytics is the one optional service: TryGet may leave it null, so each use tests it first,
    // while the other three are used without a test.
    _services.analytics = injector.TryGet<Core::Analytics::QAN>();
}

// Returns false in the editor and on a platform without settings. _available then stays false,
// which turns Track and OnRestart into no-ops.
Engine::Tasks::Task<bool> AttributionManager::Setup() {
    if (Device::Editor()) co_return false;
    _profile = _services.profiles->Get<AttributionProfile>();
    Engine::Log::Info(fmt::format("{} Stored attribution id '{}', advertising id '{}'", Prefix,
                                  LogRedaction::Value("attribution_id", _profile->AttributionID()),
                                  LogRedaction::Value("advert_id", _profile->AdvertID())));
    // Published before the platform check, so outside the editor Device holds the stored ids even
    // where the SDK is not started.
    Device::SetAttributionID(_profile->AttributionID());
    Device::SetAdvertID(_profile->AdvertID());
    const auto platform = _services.settings->TryGet(Device::Platform());
    if (!platform) {
        Engine::Log::Warning(fmt::format("{} Not available on the platform {}", Prefix, Device::Platform()));
        co_return false;
    }
    _eventTokens = platform->EventTokens;

    using Core::Common::Constants;
    // Production needs all three: no debug, no admin and a release build. An admin release build,
    // for example, still uses the sandbox and verbose logging.
    const bool sandbox = Constants::Debug() || Constants::Admin() || !Constants::Release();
    Engine::Sdk::AttributionConfig config;
    config.appToken = platform->AppToken;
    config.environment = sandbox ? Engine::Sdk::AttributionEnvironment::Sandbox
                                 : Engine::Sdk::AttributionEnvironment::Production;
    config.logLevel =
        sandbox ? Engine::Sdk::AttributionLogLevel::Verbose : Engine::Sdk::AttributionLogLevel::Error;
    Engine::Log::Info(fmt::format("{} Environment: {}", Prefix, Engine::Sdk::ToString(config.environment)));
    config.sendInBackground = true;
    config.launchDeferredDeeplink = true;
    config.linkMatching = true;
    config.urlStrategyDomains = {"attribution.example", "attribution-eu.example"};
    config.useSubdomains = true;
    config.dataResidency = false;
    // The callbacks run on the SDK's threads: they hold only the queue, never the manager.
    auto commands = _commands;
    // An empty result is queued as well: OnAttributionChanged turns it into "Organic" and "None".
    config.attributionChanged = [commands](const std::optional<Engine::Sdk::Attribution>& result) {
        commands->Push(AttributionChanged{result});
    };
    config.sessionSuccess = [commands](const auto& result) { commands->Push(SessionSuccess{result}); };
    config.sessionFailure = [commands](const auto& result) { commands->Push(SessionFailure{result}); };
    // Outside debug these three callbacks are not assigned here, so no Deeplink, EventSuccess or
    // EventFailure command is queued.
    if (Constants::Debug()) {
        config.deferredDeeplink = [commands](const std::string& link) { commands->Push(Deeplink{link}); };
        config.eventSuccess = [commands](const auto& result) { commands->Push(EventSuccess{result}); };
        config.eventFailure = [commands](const auto& result) { commands->Push(EventFailure{result}); };
    }
    // Added before InitSdk, so the parameters are already in place when the SDK starts.
    _services.sdk->AddGlobalCallbackParameter("app_user_id", _services.profiles->UserID());
    _services.sdk->AddGlobalCallbackParameter("app_version", Device::Version());
    _services.sdk->InitSdk(std::move(config));
    // Set only after InitSdk has returned: if that call throws, the manager stays unavailable.
    _available = true;
    // Not awaited, so Setup completes without waiting out the delay.
    DelayUpdate().Forget();
    co_return true;
}

// Copies the queue pointer before the wait and touches no member after it, so the manager may be
// gone when the delay ends. The update itself is queued and runs in a late tick, like an SDK
// answer.
Engine::Tasks::Task<void> AttributionManager::DelayUpdate() {
    auto commands = _commands;
    co_await Engine::Tasks::Delay(DelayedUpdateSeconds);
    commands->Push(DelayedUpdate{});
}

std::size_t AttributionManager::PendingCommands() const {
    std::lock_guard lock(_commands->mutex);
    return _commands->queue.size();
}

void AttributionManager::LateTick() {
    std::optional<Command> command;
    {
        // The lock covers only the removal. Handle must run after its release: it calls the SDK,
        // and a callback answered within that call would push, locking the same non-recursive
        // mutex on the same thread.
        std::lock_guard lock(_commands->mutex);
        if (_commands->queue.empty()) return;
        command = std::move(_commands->queue.front());
        _commands->queue.pop_front();
    }
    Handle(*command);
}

void AttributionManager::Handle(const Command& command) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, AttributionChanged>) {
                OnAttributionChanged(c.result);
            } else if constexpr (std::is_same_v<T, Deeplink>) {
                Engine::Log::Info(c.Link.empty() ? fmt::format("{} Deferred deep link is empty", Prefix)
                                                 : fmt::format("{} Deferred deep link: {}", Prefix, c.Link));
            } else if constexpr (std::is_same_v<T, SessionSuccess>) {
                Engine::Log::Warning(
                    fmt::format("{} Session success:\n{}", Prefix, ToInfoString(c.result, false)));
                UpdateIDs();
                // Asks only while both values are empty. OnAttributionChanged always stores some
                // text in both, so after the first handled attribution this query stops until they
                // are cleared.
                if (_profile && _profile->Campaign().empty() && _profile->Network().empty()) {
                    auto commands = _commands;
                    _services.sdk->GetAttribution(
                        [commands](const std::optional<Engine::Sdk::Attribution>& result) {
                            // Unlike the attributionChanged callback, this one drops an empty
                            // answer, so an attribution that is not known yet is not stored as
                            // "Organic".
                            if (result) commands->Push(AttributionChanged{result});
                        });
                }
            } else if constexpr (std::is_same_v<T, SessionFailure>) {
                Engine::Log::Warning(
                    fmt::format("{} Session failure:\n{}", Prefix, ToInfoString(c.result, true)));
                UpdateIDs();
            } else if constexpr (std::is_same_v<T, EventSuccess>) {
                Engine::Log::Info(
                    fmt::format("{} Event success:\n{}", Prefix, ToInfoString(c.result, false)));
            } else if constexpr (std::is_same_v<T, EventFailure>) {
                Engine::Log::Warning(
                    fmt::format("{} Event failure:\n{}", Prefix, ToInfoString(c.result, true)));
            } else if constexpr (std::is_same_v<T, AttributionIDChanged>) {
                // The command holds the new id first, while the update method takes the old one
                // first; both are strings, so a swap would compile.
                UpdateAttributionID(c.OldID, c.NewID);
            } else if constexpr (std::is_same_v<T, AdvertIDChanged>) {
                UpdateAdvertID(c.OldID, c.NewID);
            } else {
                // Of the current commands only DelayedUpdate ends here. A new command type without
                // a branch of its own would land here too, without a compile error.
                UpdateIDs();
            }
        },
        command);
}

// Stores the network and campaign, sends them as user properties, logs the event and then
// refreshes the ids, the last even for an empty result.
void AttributionManager::OnAttributionChanged(const std::optional<Engine::Sdk::Attribution>& result) {
    Engine::Log::Info(result ? fmt::format("{} Attribution changed:\n{}", Prefix, ToInfoString(*result))
                             : fmt::format("{} Attribution changed: empty", Prefix));
    if (_profile) {
        // Network and campaign fall back separately: "net" with a campaign of two spaces is stored
        // as "net" and "None".
        const bool known = result && !Blank(result->network);
        _profile->SetNetwork(known ? *result->network : "Organic");
        _profile->SetCampaign(result && !Blank(result->campaign) ? *result->campaign : "None");
        if (_services.analytics) {
            Core::Common::Properties properties;
            properties.Add("client_network", _profile->Network());
            properties.Add("client_campaign", _profile->Campaign());
            _services.analytics->SetProperties(properties);
        }
    }
    // The event carries the SDK's own fields, not the fallbacks stored above, and is left out for
    // an empty result.
    if (result && _services.analytics) {
        Core::Common::Properties event;
        event.Add("adgroup", result->adgroup);
        event.Add("network", result->network);
        event.Add("campaign", result->campaign);
        event.Add("creative", result->creative);
        event.Add("cost_type", result->costType);
        if (result->costAmount) event.Add("cost_amount", *result->costAmount);
        event.Add("cost_currency", result->costCurrency);
        event.Add("tracker_name", result->trackerName);
        event.Add("tracker_token", result->trackerToken);
        _services.analytics->LogEvent("attribution", event);
    }
    UpdateIDs();
}

// Asks the SDK for both ids; answers return as commands. The two try blocks are separate so that a
// failing device id query does not stop the advertising id query.
void AttributionManager::UpdateIDs() {
    if (!_profile) return;
    auto commands = _commands;
    try {
        // The stored id is copied now because the callback may run on an SDK thread, where the
        // profile must not be read. If two queries start before the first answer is handled, both
        // may queue the same change; the second then writes the same id again.
        _services.sdk->GetDeviceId([commands, stored = _profile->AttributionID()](const std::string& id) {
            if (!Blank(id) && id != stored) commands->Push(AttributionIDChanged{id, stored});
        });
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("{} Attribution id query failed: {}", Prefix, error.what()));
    }
    try {
        auto answer = [commands, stored = _profile->AdvertID()](const std::string& id) {
            if (!Blank(id) && id != stored) commands->Push(AdvertIDChanged{id, stored});
        };
        const auto platform = Device::Platform();
        if (platform == Device::IOS) {
            _services.sdk->GetIosAdvertisingId(answer);
            // Sent with each refresh on iOS, using the ids Device holds now: the answer requested
            // above reaches Device only when its command is handled. If that request throws, this
            // report is skipped.
            ReportAppTracking(_services.sdk->AppTrackingAuthorizationStatus());
        } else if (platform == Device::ANDROID) {
            _services.sdk->GetAndroidAdvertisingId(answer);
        } else if (platform == Device::AMAZON) {
            _services.sdk->GetAmazonAdvertisingId(answer);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("{} Advertising id query failed: {}", Prefix, error.what()));
    }
}

void AttributionManager::UpdateAttributionID(const std::string& oldID, const std::string& newID) {
    if (Blank(newID)) {
        Engine::Log::Warning(fmt::format("{} The new attribution id is empty: the old one stays", Prefix));
        return;
    }
    // Comes before the comparison, so analytics gets the id even when it equals the old one;
    // Device and the profile are written only on a change.
    if (_services.analytics) _services.analytics->SetProperty("attribution_id", newID);
    if (newID == oldID) {
        Engine::Log::Info(fmt::format("{} The attribution id has not changed", Prefix));
        return;
    }
    Engine::Log::Info(fmt::format("{} Attribution id: old '{}', new '{}'", Prefix,
                                  LogRedaction::Value("attribution_id", oldID),
                                  LogRedaction::Value("attribution_id", newID)));
    Device::SetAttributionID(newID);
    if (_profile) _profile->SetAttributionID(newID);
}

// Follows the same steps as UpdateAttributionID: a blank id changes nothing, an equal one reaches
// only analytics, and the log gets both ids through LogRedaction.
void AttributionManager::UpdateAdvertID(const std::string& oldID, const std::string& newID) {
    if (Blank(newID)) {
        Engine::Log::Warning(fmt::format("{} The new advertising id is empty: the old one stays", Prefix));
        return;
    }
    if (_services.analytics) _services.analytics->SetProperty("advert_id", newID);
    if (newID == oldID) {
        Engine::Log::Info(fmt::format("{} The advertising id has not changed", Prefix));
        return;
    }
    Engine::Log::Info(fmt::format("{} Advertising id: old '{}', new '{}'", Prefix,
                                  LogRedaction::Value("advert_id", oldID),
                                  LogRedaction::Value("advert_id", newID)));
    Device::SetAdvertID(newID);
    if (_profile) _profile->SetAdvertID(newID);
}

void AttributionManager::ReportAppTracking(int status) {
    if (!_services.analytics) return;
    _services.analytics->SetProperty("tracking", status);
    Core::Common::Properties event;
    event.Add("tracking", status);
    event.Add("vendor_id", Device::VendorID());
    event.Add("attribution_id", Device::AttributionID());
    event.Add("advert_id", Device::AdvertID());
    _services.analytics->LogEvent("app_tracking", event);
}

void AttributionManager::OnRestart() {
    if (!_available) return;
    // Emptying the stored ids makes the next query see a difference. With "dev-1" stored and
    // "dev-1" answered nothing would be queued; with "" stored the id is written and reported
    // again. _profile needs no test, since _available is set only after it.
    _profile->SetAttributionID("");
    _profile->SetAdvertID("");
    // Read again so that the SDK parameter follows the profile manager's current user id.
    _services.sdk->AddGlobalCallbackParameter("app_user_id", _services.profiles->UserID());
    DelayUpdate().Forget();
}

void AttributionManager::Track(const std::string& name,
                               const std::optional<Core::Common::Properties>& parameters) {
    // The event list alone decides what passes. A name that has a token but is not listed is
    // dropped without a log line.
    if (!_available || !_services.settings->EventExists(name)) return;
    const auto token = _eventTokens.find(name);
    Engine::Sdk::AttributionEvent event;
    event.token = token != _eventTokens.end() ? token->second : name;
    // A null value has no text for the SDK: it is left out.
    if (parameters)
        for (const auto& [key, value] : *parameters)
            if (value) event.callbackParameters.emplace_back(key, *value);
    _services.sdk->TrackEvent(std::move(event));
}

}  // namespace Core::Attribution
