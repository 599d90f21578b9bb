/*
 * Keeps analytics events and consent in memory and answers two scripted queries through the
 * callback queue. LogEvent stores an event only while collection is on and IsValidName accepts its
 * name, so EventsNamed searches accepted events only. Each query copies its scripted value when
 * called, so scripting a new one does not alter an answer already queued.
 */
#include "Engine/Sdk/AnalyticsSdk.h"

#include <fmt/format.h>

#include <cctype>

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::PermissionDenied:
            return "PermissionDenied";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Outdated:
            return "Outdated";
        case DependencyStatus::Other:
            return "Other";
    }
    return "Other";
}

// Length and first character decide before the full scan: "level_2" passes, "2_level" and "_level"
// fail, 40 characters pass and 41 fail.
bool AnalyticsSdk::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    // The cast matters because isalpha is undefined for negative char values, which non-ASCII
    // bytes can give.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Types absent from the argument keep their earlier status. The counter rises once per call, even
// for an empty map.
void AnalyticsSdk::SetConsent(const std::map<AnalyticsConsentType, AnalyticsConsentStatus>& consent) {
    for (const auto& [type, status] : consent) _consent[type] = status;
    ++_consentUpdates;
}

bool AnalyticsSdk::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // Tested before the name, so a bad name logs no warning while collection is off.
    if (!_collectionEnabled) return false;
    if (!IsValidName(name)) {
        Engine::Log::Warning(fmt::format("[AnalyticsSdk] Event name refused: '{}'", name));
        return false;
    }
    _events.push_back({name, std::move(parameters)});
    return true;
}

std::vector<AnalyticsEvent> AnalyticsSdk::EventsNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : _events)
        if (event.name == name) found.push_back(event);
    return found;
}

void AnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = _dependency;
    _callbacks.Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void AnalyticsSdk::GetAppInstanceId(std::function<void(std::optional<std::string>)> done) {
    auto id = _instanceId;
    _callbacks.Post([id, done = std::move(done)] {
        if (done) done(id);
    });
}

}  // namespace Engine::Sdk
