#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Player {

// The player's identity services, for the whole run: the avatar and frame providers
// (made at once, so the item manager takes them up), the player manager and the set-up
// of a new profile's identity.
class PlayerInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Player
