#pragma once

#include <memory>

#include "Core/Attribution/AttributionSettings.h"
#include "Engine/Container/Installer.h"

namespace Core::Attribution {

// The attribution bridge, made at once and registered with the set-up manager.
class AttributionInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

// Binds its settings unless some are bound already.
class AttributionSettingsInstaller : public Engine::Container::Installer {
public:
    explicit AttributionSettingsInstaller(std::shared_ptr<AttributionSettings> settings)
        : _settings(std::move(settings)) {}
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<AttributionSettings> _settings;
};

}  // namespace Core::Attribution
