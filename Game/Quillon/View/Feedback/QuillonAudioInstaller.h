#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Quillon {

// The level's feedback services, one each and made with the level's container: the gameplay
// audio, the haptics and the fly animator. Installed into every level scene's container.
class QuillonAudioInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Quillon
