#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Hint {

// Binds the HintManager as a single instance made at once (hint roots register with it as
// soon as their views are injected), and its cheats in admin builds.
class HintInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Hint
