#pragma once

#include "Engine/Container/Installer.h"

namespace Core::RemoteConfig {

// Binds the remote configuration repository as a single instance, made at once, behind
// itself and IRemoteConfigRepository. The live-ops client must be bound as
// Core::Interface::Quorrel::IManifestParameters.
class RemoteConfigInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::RemoteConfig
