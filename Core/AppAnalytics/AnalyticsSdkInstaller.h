#pragma once

#include <memory>

#include "Core/AppAnalytics/AnalyticsSdkSettings.h"
#include "Engine/Container/Installer.h"

namespace Core::AppAnalytics {

// Binds the settings (when given) and the analytics-SDK bridge, made at once and
// registered with the set-up manager.
class AnalyticsSdkInstaller : public Engine::Container::Installer {
public:
    explicit AnalyticsSdkInstaller(std::shared_ptr<AnalyticsSdkSettings> settings = nullptr)
        : _settings(std::move(settings)) {}
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<AnalyticsSdkSettings> _settings;
};

}  // namespace Core::AppAnalytics
