#pragma once

#include <memory>
#include <string>

#include "Core/RemoteConfig/RemoteConfig.h"

namespace Engine::Prefs {
class Preferences;
}

namespace Core::Diagnostics {

enum class CrashReportEnvironment { Editor = 0, Development = 1, Production = 2 };

// "Editor", "Development" or "Production".
std::string ToString(CrashReportEnvironment environment);

// The crash-report settings of one environment: sample rates, breadcrumbs and the reports
// allowed per process. Remote configuration may hold one under the options
// configuration's ConfigID ("Hash" tells two versions apart); one can be persisted in the
// device preference KEY so that the next start uses it before remote configuration comes.
class CrashReportConfig : public Core::RemoteConfig::RemoteConfig<CrashReportConfig> {
public:
    static constexpr const char* KEY = "System.CrashReport.Configuration";

    CrashReportConfig() = default;
    CrashReportConfig(CrashReportEnvironment environment, bool captureInEditor, float sampleRate,
                      float tracesSampleRate, int maxBreadcrumbs, int eventLimit);

    // Lets no report pass (limit 0) and keeps a tenth of the traces in production.
    static std::shared_ptr<CrashReportConfig> CreateDefault(CrashReportEnvironment environment);
    // The persisted config of the environment; one of another environment is deleted. None
    // for blank or unreadable text (logged).
    static std::shared_ptr<CrashReportConfig> CreatePersist(CrashReportEnvironment environment);
    static void Persist(const CrashReportConfig& config);
    static void DeletePersist();
    // The device preferences (the shared ones unless set; tests use their own).
    static void SetPreferences(std::shared_ptr<Engine::Prefs::Preferences> preferences);

    // "CrashReportConfig_{environment}".
    std::string ID() const;
    CrashReportEnvironment Environment() const { return _environment; }
    bool CaptureInEditor() const { return _captureInEditor; }
    float SampleRate() const { return _sampleRate; }
    float TracesSampleRate() const { return _tracesSampleRate; }
    int MaxBreadcrumbs() const { return _maxBreadcrumbs; }
    int EventLimit() const { return _eventLimit; }

    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("Environment", _environment);
        v("CaptureInEditor", _captureInEditor);
        v("SampleRate", _sampleRate);
        v("TracesSampleRate", _tracesSampleRate);
        v("MaxBreadcrumbs", _maxBreadcrumbs);
        v("EventLimit", _eventLimit);
    }

private:
    CrashReportEnvironment _environment = CrashReportEnvironment::Production;
    bool _captureInEditor = false;
    float _sampleRate = 0.f;
    float _tracesSampleRate = 0.1f;
    int _maxBreadcrumbs = 0;
    int _eventLimit = 0;
};

}  // namespace Core::Diagnostics
