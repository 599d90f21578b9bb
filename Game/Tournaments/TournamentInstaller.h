#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Tournaments {

// The tournament record and configuration classes, registered before the profile loads.
class TournamentInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Tournaments
