#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/CoreKernel/Tricks/TricksConfig.h"

namespace Game::CoreKernel::Tricks {

// The level scene's tricks: the config asset, the tricks manager, the ad purchase and one
// handler of every class the loaded modules added to TrickHandlerTypes. Needs the event
// dispatcher and the item manager bound above it, and whatever the handlers inject.
class TricksInstaller : public Engine::Container::Installer {
public:
    explicit TricksInstaller(std::shared_ptr<TricksConfig> tricksConfig)
        : _tricksConfig(std::move(tricksConfig)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<TricksConfig> _tricksConfig;
};

}  // namespace Game::CoreKernel::Tricks
