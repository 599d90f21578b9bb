#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Fly {

// Binds the one fly system behind its contracts, made when the container starts.
class FlyInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Fly
