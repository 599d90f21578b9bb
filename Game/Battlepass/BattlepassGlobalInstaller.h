#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Battlepass {

// The game's season pass: BattlepassGlobalManager (one instance behind its widget provider
// contract and itself, made with the container) and its notification producer. The game binds
// a BattlepassContentSource over its loadable campaigns.
class BattlepassGlobalInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Battlepass
