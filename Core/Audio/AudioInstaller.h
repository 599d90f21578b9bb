#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Audio {

// Binds the one AudioManager behind IAudioManager, ISetupable and IGameStateContainer,
// made eagerly and registered with the set-up manager (grants Audio after Profile), and
// registers the AudioProfile record class.
class AudioInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Audio
