#pragma once

// Mobile attribution SDK.
// The real SDK: started with an app token in its sandbox or production environment, it
// reports installs and sessions to its service, learns which network and campaign brought
// the install (the attribution), gives its own device id and the platform's advertising
// id, tracks events by event token with callback parameters, ad revenue, and opens
// deferred deep links; it answers through callbacks on its own threads.
// The stand-in: records the configuration, global parameters, events and ad revenue it is
// given; after InitSdk it reports a session success, then the scripted attribution (an
// organic one by default) and a scripted deferred deep link; queries answer with
// scripted ids. Every callback arrives on the main thread on a later frame, or, in the
// worker-thread mode, on a thread of the stand-in's own, as the real SDK's do.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Sdk/MainThreadQueue.h"

namespace Engine::Sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warning, Error };
const char* ToString(AttributionEnvironment environment);

struct Attribution {
    std::optional<std::string> trackerToken;
    std::optional<std::string> trackerName;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> costType;
    std::optional<double> costAmount;
    std::optional<std::string> costCurrency;
};

struct AttributionSessionResult {
    std::string message;
    std::string timestamp;
    std::string deviceId;
    bool willRetry = false;  // failures only
};

struct AttributionEventResult {
    std::string message;
    std::string timestamp;
    std::string deviceId;
    std::string eventToken;
    std::string callbackId;
    bool willRetry = false;  // failures only
};

using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
    std::string token;
    CallbackParameters callbackParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string callbackId;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency = "USD";
    int impressions = 1;
    std::string network;
    std::string adUnit;
    std::string placement;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    bool linkMatching = false;
    std::vector<std::string> urlStrategyDomains;
    bool useSubdomains = true;
    bool dataResidency = false;
    std::function<void(const std::optional<Attribution>&)> attributionChanged;
    std::function<void(const AttributionSessionResult&)> sessionSuccess;
    std::function<void(const AttributionSessionResult&)> sessionFailure;
    std::function<void(const std::string&)> deferredDeeplink;
    std::function<void(const AttributionEventResult&)> eventSuccess;
    std::function<void(const AttributionEventResult&)> eventFailure;
};

class AttributionSdk {
public:
    AttributionSdk() = default;
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

    void AddGlobalCallbackParameter(std::string name, std::string value);
    void RemoveGlobalCallbackParameter(const std::string& name);
    const CallbackParameters& GlobalCallbackParameters() const { return _globals; }

    // Starting twice is refused with a warning.
    void InitSdk(AttributionConfig config);
    bool IsStarted() const { return _started; }
    const AttributionConfig& Config() const { return _config; }

    void TrackEvent(AttributionEvent event);
    void TrackAdRevenue(AttributionAdRevenue revenue);
    const std::vector<AttributionEvent>& TrackedEvents() const { return _events; }
    const std::vector<AttributionAdRevenue>& TrackedAdRevenue() const { return _revenue; }

    // Queries, answered on a later frame.
    void GetAttribution(std::function<void(const std::optional<Attribution>&)> done);
    void GetDeviceId(std::function<void(const std::string&)> done);
    void GetAndroidAdvertisingId(std::function<void(const std::string&)> done);
    void GetAmazonAdvertisingId(std::function<void(const std::string&)> done);
    void GetIosAdvertisingId(std::function<void(const std::string&)> done);
    // iOS app-tracking authorisation status, returned at once (0 = not determined).
    int AppTrackingAuthorizationStatus() const { return _trackingStatus; }

    // Script (tests and automation).
    void ScriptAttribution(std::optional<Attribution> attribution) { _attribution = std::move(attribution); }
    void ScriptDeferredDeeplink(std::optional<std::string> link) { _deeplink = std::move(link); }
    void ScriptDeviceId(std::string id) { _deviceId = std::move(id); }
    void ScriptAdvertisingId(std::string id) { _advertisingId = std::move(id); }
    void ScriptTrackingStatus(int status) { _trackingStatus = status; }
    void ScriptSessionFailure(bool fail) { _sessionFails = fail; }
    void ScriptEventFailure(bool fail) { _eventFails = fail; }
    // The attribution changes later (a reattribution); reported to attributionChanged.
    void SimulateAttributionChange(const Attribution& attribution);
    // Callbacks and answers from now on run on worker threads, each batch in its order.
    void SetWorkerThreadCallbacks(bool on) { _workerThreads = on; }
    // Raises `callback` as the SDK raises its own (tests: several results at once).
    void Raise(std::function<void()> callback);
    // Waits until every worker callback raised so far has returned; false on timeout.
    bool AwaitWorkers(std::chrono::milliseconds timeout);

private:
    void Answer(std::function<void(const std::string&)> done, std::string value);

    MainThreadQueue _callbacks;
    AttributionConfig _config;
    bool _started = false;
    CallbackParameters _globals;
    std::vector<AttributionEvent> _events;
    std::vector<AttributionAdRevenue> _revenue;
    std::optional<Attribution> _attribution;
    std::optional<std::string> _deeplink;
    std::string _deviceId = "sandbox0device0id0000000000000000";
    std::string _advertisingId = "00000000-0000-0000-0000-000000000000";
    int _trackingStatus = 0;
    bool _sessionFails = false;
    bool _eventFails = false;
    bool _workerThreads = false;
    std::mutex _workerMutex;
    std::condition_variable _workerDone;
    int _workersRunning = 0;
    // Last, so the threads are joined before anything they read is destroyed.
    std::vector<std::jthread> _workers;
};

}  // namespace Engine::Sdk
