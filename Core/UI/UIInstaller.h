#pragma once

#include "Engine/Container/Installer.h"

namespace Core::UI {

// Binds the UI services once for the application, in this order: the UI manager, the veil
// stack, the HUD manager, the notice controller, the tooltip controller (made at once, so its
// window handlers listen from the start), the window manager, the tutorial lock, the widget
// manager and the anchor registry (both made at once). Those that keep per-state views or
// entries are game-state containers too. Templates are registered by the application.
class UIInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::UI
