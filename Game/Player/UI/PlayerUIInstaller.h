#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Player::UI {

// The player's home HUD widget: its widget provider. Needs the player installers above it.
class PlayerUIInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Player::UI
