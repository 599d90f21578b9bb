#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/RemoteConfig/RemoteConfig.h"

namespace Core::Diagnostics {

// The remote-configurable crash-report settings of one environment, read from remote
// configuration under the options configuration's ConfigID; "Hash" tells two versions apart.
// The crash-report bridge applies them to the SDK's options.
class CrashReportConfig : public Core::RemoteConfig::RemoteConfig<CrashReportConfig> {
public:
    const std::optional<std::string>& Environment() const { return _environment; }
    bool CaptureInEditor() const { return _captureInEditor; }
    double SampleRate() const { return _sampleRate; }
    double TracesSampleRate() const { return _tracesSampleRate; }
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
    std::optional<std::string> _environment;
    bool _captureInEditor = false;
    double _sampleRate = 1.0;
    double _tracesSampleRate = 0.0;
    int _maxBreadcrumbs = 100;
    int _eventLimit = 0;
};

}  // namespace Core::Diagnostics
