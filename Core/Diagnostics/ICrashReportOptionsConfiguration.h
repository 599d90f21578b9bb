#pragma once

#include <memory>
#include <string>

#include "Core/Diagnostics/CrashReportConfig.h"

namespace Core::Diagnostics {

// The crash-report options configuration asset of the crash-report bridge, as the
// diagnostics manager uses it. The bridge's configuration class implements it.
class ICrashReportOptionsConfiguration {
public:
    virtual ~ICrashReportOptionsConfiguration() = default;

    // The remote-configuration key of the running environment's crash-report config.
    virtual std::string ConfigID() const = 0;
    // Applies a config of the running environment whose hash differs from the applied one;
    // none returns to the built-in config. Does not fail for ordinary input.
    virtual void UpdateConfig(std::shared_ptr<CrashReportConfig> config) = 0;
};

}  // namespace Core::Diagnostics
