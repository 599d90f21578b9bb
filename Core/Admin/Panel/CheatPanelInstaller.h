#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Admin::Panel {

// Binds the cheat panel (it needs the window installer's services) and registers its
// template. The composition root installs it in admin builds only.
class CheatPanelInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Admin::Panel
