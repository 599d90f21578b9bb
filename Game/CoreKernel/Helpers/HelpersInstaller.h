#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/CoreKernel/Helpers/HelpersConfig.h"

namespace Game::CoreKernel::Helpers {

// A scene's helpers: the config asset, the helpers service behind its consumption contract
// and the usage statistics, single and eager (BindCheats: their cheats). Needs the
// dispatcher, the item manager and the feature unlock service bound above it; the window
// manager, notices, shop and action queue when it shows and queues windows.
class HelpersInstaller : public Engine::Container::Installer {
public:
    explicit HelpersInstaller(std::shared_ptr<HelpersConfig> helpersConfig)
        : _helpersConfig(std::move(helpersConfig)) {}

    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);

private:
    std::shared_ptr<HelpersConfig> _helpersConfig;
};

}  // namespace Game::CoreKernel::Helpers
