#pragma once

#include <memory>

#include "Core/Diagnostics/ICrashReportOptionsConfiguration.h"
#include "Engine/Container/Installer.h"

namespace Core::Diagnostics {

// Binds the crash-report options configuration asset as an instance, unless one is bound.
class DiagnosticsSettingsInstaller : public Engine::Container::Installer {
public:
    explicit DiagnosticsSettingsInstaller(std::shared_ptr<ICrashReportOptionsConfiguration> configuration)
        : _configuration(std::move(configuration)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ICrashReportOptionsConfiguration> _configuration;
};

}  // namespace Core::Diagnostics
