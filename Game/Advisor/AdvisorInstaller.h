#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Advisor {

// Binds the AdvisorController of the level scene and registers the pointer templates.
class AdvisorInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Advisor
