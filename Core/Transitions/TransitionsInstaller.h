#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Transitions {

// Registers the loading screens' templates and binds ScreenManager behind IUIManager unless
// the container already binds a UI manager.
class TransitionsInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Transitions
