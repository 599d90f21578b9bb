#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Transitions {

// Registers the loading screens' templates; the views come through the UI manager.
class TransitionsInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Transitions
