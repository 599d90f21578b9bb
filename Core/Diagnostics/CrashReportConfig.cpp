/*
 * Creates, stores and reloads the crash-report settings of one environment. Persist writes a
 * config as JSON text under KEY; CreatePersist reads it back and hands it out only when the text
 * parses and its environment is the one asked for. Reads, writes and deletes all go through one
 * process-wide preferences slot, which SetPreferences can fill.
 */
#include "Core/Diagnostics/CrashReportConfig.h"

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"

namespace Core::Diagnostics {

namespace {

// Returned by reference so that SetPreferences can replace the pointer. As a local static it
// exists from the first call, whatever the order of static initialisation.
std::shared_ptr<Engine::Prefs::Preferences>& PreferencesSlot() {
    static std::shared_ptr<Engine::Prefs::Preferences> preferences;
    return preferences;
}

// Looks at the slot on each call, so setting null brings back the shared preferences.
Engine::Prefs::Preferences& Prefs() {
    auto& slot = PreferencesSlot();
    return slot ? *slot : *Engine::Prefs::Preferences::Shared();
}

}  // namespace

std::string ToString(CrashReportEnvironment environment) {
    switch (environment) {
        case CrashReportEnvironment::Editor:
            return "Editor";
        case CrashReportEnvironment::Development:
            return "Development";
        case CrashReportEnvironment::Production:
            return "Production";
    }
    // Reached only by a value outside the enum: one cast from 7 gives "7".
    return std::to_string(static_cast<int>(environment));
}

CrashReportConfig::CrashReportConfig(CrashReportEnvironment environment, bool captureInEditor,
                                     float sampleRate, float tracesSampleRate, int maxBreadcrumbs,
                                     int eventLimit)
    : _environment(environment),
      _captureInEditor(captureInEditor),
      _sampleRate(sampleRate),
      _tracesSampleRate(tracesSampleRate),
      _maxBreadcrumbs(maxBreadcrumbs),
      _eventLimit(eventLimit) {}

std::shared_ptr<CrashReportConfig> CrashReportConfig::CreateDefault(CrashReportEnvironment environment) {
    return std::make_shared<CrashReportConfig>(
        environment, false, 0.f, environment == CrashReportEnvironment::Production ? 0.1f : 1.f, 0, 0);
}

std::shared_ptr<CrashReportConfig> CrashReportConfig::CreatePersist(CrashReportEnvironment environment) {
    const std::string text = Prefs().GetString(KEY);
    // Blank text returns before parsing, so it is not logged as unreadable.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    try {
        auto config =
            std::make_shared<CrashReportConfig>(Core::Json::Json::Deserialize<CrashReportConfig>(text));
        if (config->Environment() != environment) {
            DeletePersist();
            return nullptr;
        }
        return config;
    } catch (const std::exception& exception) {
        Engine::Log::Error(
            fmt::format("[Diagnostics] Persisted crash-report config unreadable: {}", exception.what()));
        return nullptr;
    }
}

void CrashReportConfig::Persist(const CrashReportConfig& config) {
    // KEY does not name the environment, so persisting a Production config replaces a stored
    // Development one.
    Prefs().SetString(KEY, Core::Json::Json::Serialize(config));
    Prefs().Save();
}

void CrashReportConfig::DeletePersist() {
    Prefs().Delete(KEY);
    Prefs().Save();
}

void CrashReportConfig::SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences) {
    PreferencesSlot() = std::move(preferences);
}

std::string CrashReportConfig::ID() const {
    return fmt::format("CrashReportConfig_{}", ToString(_environment));
}

}  // namespace Core::Diagnostics
