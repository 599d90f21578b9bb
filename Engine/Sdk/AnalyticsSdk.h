#pragma once

// Mobile analytics SDK.
// The real SDK: collects events with typed parameters (text, 64-bit integers, doubles)
// under a user id, honours the consent state per consent type, sends batches to its
// service, checks its own dependencies on the device and gives an app instance id, all
// asynchronously.
// The stand-in: records what it is given (events, user id, consent, collection switch)
// for tests and the debug console; refuses event names the real service would drop
// (empty, longer than 40, not a letter followed by letters, digits or underscores), with
// a warning; the dependency check and the instance id answer on the main thread on a
// later frame, as scripted.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Sdk/MainThreadQueue.h"

namespace Engine::Sdk {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

enum class AnalyticsConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class AnalyticsConsentStatus { Granted, Denied };

enum class DependencyStatus { Available, Disabled, Missing, PermissionDenied, Updating, Outdated, Other };
const char* ToString(DependencyStatus status);

class AnalyticsSdk {
public:
    static constexpr std::size_t MaxNameLength = 40;

    AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    const std::string& UserId() const { return _userId; }
    // Merges the given consent types into the state.
    void SetConsent(const std::map<AnalyticsConsentType, AnalyticsConsentStatus>& consent);
    const std::map<AnalyticsConsentType, AnalyticsConsentStatus>& Consent() const { return _consent; }
    int ConsentUpdates() const { return _consentUpdates; }

    // Recorded while collection is on; false when refused (bad name or collection off).
    bool LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    // Events of one name, in order.
    std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
    void ClearEvents() { _events.clear(); }

    void CheckDependencies(std::function<void(DependencyStatus)> done);
    void GetAppInstanceId(std::function<void(std::optional<std::string>)> done);
    void ScriptDependencyStatus(DependencyStatus status) { _dependency = status; }
    void ScriptAppInstanceId(std::optional<std::string> id) { _instanceId = std::move(id); }

    static bool IsValidName(const std::string& name);

private:
    MainThreadQueue _callbacks;
    bool _collectionEnabled = true;
    std::string _userId;
    std::map<AnalyticsConsentType, AnalyticsConsentStatus> _consent;
    int _consentUpdates = 0;
    std::vector<AnalyticsEvent> _events;
    DependencyStatus _dependency = DependencyStatus::Available;
    std::optional<std::string> _instanceId = std::string("sandbox-app-instance");
};

}  // namespace Engine::Sdk
