#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::Meta {

// The home scene's installer: the context made from the entered state's parameters, then
// the controller, each one instance behind its interfaces and its own type.
class MetaInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Meta
