/*
 * Records events and ad revenue in memory and reports results through Raise, which either posts to
 * the callback queue or starts a worker thread. InitSdk has to succeed first: tracking before it
 * is dropped, while queries still answer. Scripted results are copied when a call is made, but the
 * callbacks in the configuration are looked up when the raised work runs.
 */
#include "Engine/Sdk/AttributionSdk.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

const char* ToString(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

namespace {

Attribution Organic() {
    Attribution attribution;
    attribution.trackerToken = "sandbox";
    attribution.trackerName = "Organic";
    attribution.network = "Organic";
    return attribution;
}

}  // namespace

void AttributionSdk::AddGlobalCallbackParameter(std::string name, std::string value) {
    // Removing first keeps each name at most once; setting a name again also moves it to the end
    // of the list.
    RemoveGlobalCallbackParameter(name);
    _globals.emplace_back(std::move(name), std::move(value));
}

void AttributionSdk::RemoveGlobalCallbackParameter(const std::string& name) {
    std::erase_if(_globals, [&](const auto& pair) { return pair.first == name; });
}

void AttributionSdk::InitSdk(AttributionConfig config) {
    if (_started) {
        Engine::Log::Warning("[AttributionSdk] Already started");
        return;
    }
    // This return leaves _started false, so a later call with a token can still start.
    if (config.appToken.empty()) {
        Engine::Log::Error("[AttributionSdk] No app token: not started");
        return;
    }
    // Stored before Raise because the raised work reads its callbacks from _config, possibly on
    // another thread.
    _config = std::move(config);
    _started = true;
    Engine::Log::Info(
        fmt::format("[AttributionSdk] Started in the {} environment", ToString(_config.environment)));
    AttributionSessionResult session;
    session.message = _sessionFails ? "Sandbox session failed" : "Sandbox session tracked";
    session.deviceId = _deviceId;
    session.willRetry = _sessionFails;
    bool fails = _sessionFails;
    auto attribution = _attribution ? _attribution : std::optional<Attribution>(Organic());
    auto deeplink = _deeplink;
    // Session, attribution and deep link go out as one callback, which fixes their order. Raised
    // separately in worker mode, they could overlap. A failed session reports neither of the other
    // two.
    Raise([this, session, fails, attribution, deeplink] {
        if (fails) {
            if (_config.sessionFailure) _config.sessionFailure(session);
            return;
        }
        if (_config.sessionSuccess) _config.sessionSuccess(session);
        if (_config.attributionChanged) _config.attributionChanged(attribution);
        if (deeplink && _config.launchDeferredDeeplink && _config.deferredDeeplink)
            _config.deferredDeeplink(*deeplink);
    });
}

void AttributionSdk::TrackEvent(AttributionEvent event) {
    if (!_started) {
        Engine::Log::Warning("[AttributionSdk] Event before start dropped: " + event.token);
        return;
    }
    // Global parameters go with every event, as the service would merge them.
    for (const auto& global : _globals) {
        // The event's own value wins over a global of the same name: with global level=1 and event
        // level=2, only level=2 is recorded.
        bool given = std::any_of(event.callbackParameters.begin(), event.callbackParameters.end(),
                                 [&](const auto& pair) { return pair.first == global.first; });
        if (!given) event.callbackParameters.push_back(global);
    }
    AttributionEventResult result;
    result.eventToken = event.token;
    result.callbackId = event.callbackId;
    result.deviceId = _deviceId;
    result.message = _eventFails ? "Sandbox event failed" : "Sandbox event tracked";
    result.willRetry = _eventFails;
    bool fails = _eventFails;
    // The move comes after the result has copied the token and callback id, since it may leave the
    // event's strings empty.
    _events.push_back(std::move(event));
    Raise([this, result, fails] {
        auto& callback = fails ? _config.eventFailure : _config.eventSuccess;
        if (callback) callback(result);
    });
}

void AttributionSdk::TrackAdRevenue(AttributionAdRevenue revenue) {
    if (!_started) {
        Engine::Log::Warning("[AttributionSdk] Ad revenue before start dropped");
        return;
    }
    _revenue.push_back(std::move(revenue));
}

void AttributionSdk::GetAttribution(std::function<void(const std::optional<Attribution>&)> done) {
    std::optional<Attribution> attribution;
    // Before the start the answer is empty, even if an attribution has been scripted.
    if (_started) attribution = _attribution ? _attribution : std::optional<Attribution>(Organic());
    Raise([attribution, done = std::move(done)] {
        if (done) done(attribution);
    });
}

void AttributionSdk::Answer(std::function<void(const std::string&)> done, std::string value) {
    Raise([value = std::move(value), done = std::move(done)] {
        if (done) done(value);
    });
}

void AttributionSdk::GetDeviceId(std::function<void(const std::string&)> done) {
    Answer(std::move(done), _started ? _deviceId : std::string());
}

void AttributionSdk::GetAndroidAdvertisingId(std::function<void(const std::string&)> done) {
    Answer(std::move(done), _advertisingId);
}

void AttributionSdk::GetAmazonAdvertisingId(std::function<void(const std::string&)> done) {
    Answer(std::move(done), _advertisingId);
}

void AttributionSdk::GetIosAdvertisingId(std::function<void(const std::string&)> done) {
    Answer(std::move(done), _advertisingId);
}

void AttributionSdk::SimulateAttributionChange(const Attribution& attribution) {
    // Kept even before the start, so InitSdk later reports it in place of the organic default.
    _attribution = attribution;
    if (!_started) return;
    Raise([this, attribution] {
        if (_config.attributionChanged) _config.attributionChanged(attribution);
    });
}

}  // namespace Engine::Sdk

namespace Engine::Sdk {

// In queue mode callbacks share one queue; in worker mode each call gets its own thread, so two
// raised callbacks may run at once and finish in either order.
void AttributionSdk::Raise(std::function<void()> callback) {
    if (!_workerThreads) {
        _callbacks.Post(std::move(callback));
        return;
    }
    {
        // Counted before the thread exists, so AwaitWorkers cannot see zero between this call and
        // the thread's first step.
        std::lock_guard lock(_workerMutex);
        ++_workersRunning;
    }
    _workers.emplace_back([this, callback = std::move(callback)] {
        // An exception escaping a thread function ends the program; catching it here also lets the
        // count below drop.
        try {
            callback();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[AttributionSdk] Callback failed: ") + error.what());
        }
        // Locked only after the callback returns, so callbacks do not run under the mutex.
        std::lock_guard lock(_workerMutex);
        --_workersRunning;
        _workerDone.notify_all();
    });
}

bool AttributionSdk::AwaitWorkers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_workerMutex);
    // The predicate is tested before waiting, so with no workers running this returns true at
    // once. A worker callback calling it would count itself and wait out the timeout.
    return _workerDone.wait_for(lock, timeout, [this] { return _workersRunning == 0; });
}

}  // namespace Engine::Sdk
