#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Hint {

// Binds the HintManager as a single instance made at once (hint roots register with it as
// soon as their views are injected); BindCheats binds its cheats.
class HintInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Game::Hint
