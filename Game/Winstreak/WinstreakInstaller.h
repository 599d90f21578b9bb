#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Winstreak {

// The win streak: its campaign classes, the holder of the running model (the home HUD's
// widget provider) and its notifications. The cheats are bound apart, in admin builds.
class WinstreakInstaller : public Engine::Container::Installer {
public:
    // The campaign's config, records and model, by the names bundles and profiles use.
    static void RegisterTypes();
    static void BindCheats(Engine::Container::Container& container);

    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Winstreak
