#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Container/Installer.h"

namespace Game::RateUs {

class RateUsSettings;

// The rate-us manager and tracker, the profile record, the requirement kinds and the
// windows' templates.
class RateUsInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The developer cheat; admin builds only.
    static void BindCheats(Engine::Container::Container& container);
};

// The rate-us settings asset, bound when set (nothing otherwise).
class RateUsSettingsInstaller : public Engine::Container::Installer {
public:
    RateUsSettingsInstaller() = default;
    explicit RateUsSettingsInstaller(std::shared_ptr<RateUsSettings> settings)
        : _settings(std::move(settings)) {}

    static RateUsSettingsInstaller FromJson(std::string_view text);
    // Reads the asset at a catalog address; without it nothing is set (logged).
    static RateUsSettingsInstaller FromAsset(const std::string& address);

    const std::shared_ptr<RateUsSettings>& Settings() const { return _settings; }
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<RateUsSettings> _settings;
};

}  // namespace Game::RateUs
