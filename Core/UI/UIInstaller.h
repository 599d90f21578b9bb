#pragma once

#include "Engine/Container/Installer.h"

namespace Core::UI {

// Binds the UI manager once for the application, behind IUIManager and as a game-state
// container (each state's exit forgets the scene's pool), and the notice controller.
class UIInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::UI
