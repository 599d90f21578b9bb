#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::Battlepass {

class BattlepassCatalog;

// The season-pass framework: BattlepassFactory, BattlepassManager and BattlepassTracker, each
// one instance behind all its interfaces and itself. The record and configuration classes are
// registered before the profile loads.
class BattlepassInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    // The "Battlepass" cheats, for admin builds, in the application container.
    static void BindCheats(Engine::Container::Container& project);
    void InstallBindings(Engine::Container::Container& container) override;
};

// The built-in passes; a catalog bound already stays.
class BattlepassSettingsInstaller : public Engine::Container::Installer {
public:
    explicit BattlepassSettingsInstaller(std::shared_ptr<BattlepassCatalog> catalog = nullptr);
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<BattlepassCatalog> _catalog;
};

}  // namespace Game::Battlepass
