#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Battlepass {

// The season-pass record and configuration classes, registered before the profile loads.
class BattlepassInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Battlepass
