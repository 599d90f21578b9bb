#pragma once

#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Installer.h"

namespace Game::Tournaments::Leagues {

// The leagues: their classes, the holder of the running league, the model class in the
// tournament factory, the reminders. Installed after the tournaments.
class LeaguesInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

// Adds the leagues model to the tournament factory when made.
class LeaguesTypes final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
};

}  // namespace Game::Tournaments::Leagues
