#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::Tournaments {

class TournamentCatalog;

// The tournament framework: TournamentFactory and TournamentManager, each one instance behind
// all its interfaces and itself. The record and configuration classes are registered before
// the profile loads.
class TournamentInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    // The "Tournament" cheats, for admin builds, in the application container.
    static void BindCheats(Engine::Container::Container& project);
    void InstallBindings(Engine::Container::Container& container) override;
};

// The built-in tournaments; a catalog bound already stays.
class TournamentSettingsInstaller : public Engine::Container::Installer {
public:
    explicit TournamentSettingsInstaller(std::shared_ptr<TournamentCatalog> catalog = nullptr);
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<TournamentCatalog> _catalog;
};

}  // namespace Game::Tournaments
