#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Container/Installer.h"

namespace Core::HardSoftUpdate {

class HardSoftUpdateSettings;

// The update prompt's manager, one instance made at start-up, and its window's template.
class HardSoftUpdateInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The developer cheats; admin builds only.
    static void BindCheats(Engine::Container::Container& container);
};

// The update prompt's settings asset, bound when set (nothing otherwise).
class HardSoftUpdateSettingsInstaller : public Engine::Container::Installer {
public:
    HardSoftUpdateSettingsInstaller() = default;
    explicit HardSoftUpdateSettingsInstaller(std::shared_ptr<HardSoftUpdateSettings> settings)
        : _settings(std::move(settings)) {}

    // A malformed document throws the JSON layer's error.
    static HardSoftUpdateSettingsInstaller FromJson(std::string_view text);
    // Reads the asset at a catalog address; without it nothing is set (logged).
    static HardSoftUpdateSettingsInstaller FromAsset(const std::string& address);

    const std::shared_ptr<HardSoftUpdateSettings>& Settings() const { return _settings; }
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<HardSoftUpdateSettings> _settings;
};

}  // namespace Core::HardSoftUpdate
