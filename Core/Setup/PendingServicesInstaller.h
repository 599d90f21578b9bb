#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Setup {

// Binds the stand-in set-up of PendingSetups.h (Manifest) for compositions without the
// live-ops client.
// Profile is not among them: the profile loader grants it.
class PendingServicesInstaller : public Engine::Container::Installer {
public:
    // Without the manifest stand-in, for a composition that binds the live-ops client.
    explicit PendingServicesInstaller(bool manifest = true) : _manifest(manifest) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _manifest;
};

}  // namespace Core::Setup
