#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Quit {

// The quit manager behind its contract, made at once, and the quit window's template.
class QuitInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Quit
