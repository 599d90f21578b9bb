#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Rewards {

// The reward manager, one instance made at start-up, and the reward record types.
class RewardInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Rewards
