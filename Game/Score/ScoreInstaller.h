#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Score {

// Binds the score factory in the application container and registers the score classes
// that documents may name.
class ScoreInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;

    static void RegisterTypes();
};

}  // namespace Game::Score
