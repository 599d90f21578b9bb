#pragma once

#include "Engine/Container/Installer.h"

namespace Core::UI {

// Binds the HUD manager (made on first use) behind IHUDManager, and, made at once, the
// widget manager, the anchor registry and the tooltip controller, each clearing its state
// when a game state is left.
class HUDInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::UI
