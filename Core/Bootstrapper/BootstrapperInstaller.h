#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Core::Bootstrapper {

class Bootstrapper;

// Puts the bootstrapper into the bootstrap scene being built: a "Bootstrapper" object with
// the component, bound eagerly so the container injects it (INITIAL) once the services
// installed before it are made, and before the scene's objects wake. Install it last.
class BootstrapperInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;

    // The component made by the last InstallBindings.
    const std::shared_ptr<Bootstrapper>& Made() const { return _made; }

private:
    std::shared_ptr<Bootstrapper> _made;
};

}  // namespace Core::Bootstrapper
