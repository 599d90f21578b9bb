#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Events/IDynamicInstaller.h"
#include "Engine/Container/Installer.h"

namespace Core::Events {

// A settings installer that runs a configured list of installers: every dynamic installer in
// order, then every nested settings installer (injected through the container first). A
// failure stops the loop and propagates to the container's install step; a missing entry or an
// installer nested inside itself is such a failure (std::invalid_argument / std::logic_error).
class BulkInstaller : public Engine::Container::Installer {
public:
    BulkInstaller() = default;
    BulkInstaller(std::vector<std::shared_ptr<IDynamicInstaller>> installers,
                  std::vector<std::shared_ptr<Engine::Container::Installer>> settingsInstallers)
        : _installers(std::move(installers)), _settingsInstallers(std::move(settingsInstallers)) {}

    const std::vector<std::shared_ptr<IDynamicInstaller>>& Installers() const { return _installers; }
    void SetInstallers(std::vector<std::shared_ptr<IDynamicInstaller>> installers) {
        _installers = std::move(installers);
    }
    const std::vector<std::shared_ptr<Engine::Container::Installer>>& SettingsInstallers() const {
        return _settingsInstallers;
    }
    void SetSettingsInstallers(std::vector<std::shared_ptr<Engine::Container::Installer>> installers) {
        _settingsInstallers = std::move(installers);
    }

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::vector<std::shared_ptr<IDynamicInstaller>> _installers;
    std::vector<std::shared_ptr<Engine::Container::Installer>> _settingsInstallers;
    bool _installing = false;
};

}  // namespace Core::Events
