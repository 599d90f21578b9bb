#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Setup {

// Binds the one SetupManager behind ISetupManager and its own class, made eagerly.
class SetupInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Setup
