#pragma once

#include "Engine/Container/Installer.h"

namespace Core::UI {

// Binds the window manager, the veil stack and the tutorial lock once for the application
// (the first two also as game-state containers), and registers the kit's alert templates.
class WindowInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::UI
