#pragma once

#include <memory>
#include <string>

#include "Engine/Container/Installer.h"

namespace Game::Lives {

class LivesConfig;

// The lives provider and manager, each one instance made at start-up, the initial grant of a
// new profile and the "lives_maximum" notification producer.
class LivesInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

// The lives settings asset, bound as a LivesConfig instance when set (nothing otherwise).
class LivesSettingsInstaller : public Engine::Container::Installer {
public:
    LivesSettingsInstaller() = default;
    explicit LivesSettingsInstaller(std::shared_ptr<LivesConfig> config) : _config(std::move(config)) {}

    // A malformed document throws the JSON layer's error.
    static LivesSettingsInstaller FromJson(std::string_view text);
    // Reads the config asset at a catalog address; without it nothing is set (logged).
    static LivesSettingsInstaller FromAsset(const std::string& address);

    const std::shared_ptr<LivesConfig>& Config() const { return _config; }
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<LivesConfig> _config;
};

// The lives restore flow, one instance, behind its contract.
class LivesRestoreInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Lives
