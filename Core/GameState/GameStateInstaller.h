#pragma once

#include "Engine/Container/Installer.h"

namespace Core::GameState {

// Binds GameStateHolder (as itself and IGameStateHolder) and GameStateManager (as
// IGameStateManager and itself), single instances of the application container. The game
// binds the GameStateConfig of each state beside them.
class GameStateInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::GameState
