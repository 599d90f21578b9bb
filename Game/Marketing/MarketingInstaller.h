#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Marketing {

// Binds the capture cheats (admin builds only): one manager behind the cheat provider and the
// per-frame tick.
class MarketingInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Marketing
