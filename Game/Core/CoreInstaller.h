#pragma once

#include "Engine/Container/Installer.h"

namespace Game::LevelPlay {

// The level scene's own bindings: the CoreStateContext made from the parameters of the
// state being entered (IGameStateHolder::Params, null unless a CoreStateParams), then the
// CoreStateController behind its interfaces and its own type.
class CoreInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

// The level-play state's settings installer: it binds nothing.
class CoreSettingsInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container&) override {}
};

}  // namespace Game::LevelPlay
