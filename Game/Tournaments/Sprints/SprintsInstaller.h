#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Tournaments::Sprints {

// The sprint races: their classes by the names configurations and profiles use, the
// requirement checker, the sprints manager (the home HUD's widget provider, which teaches
// the tournament factory the sprint classes) and the reminders.
class SprintsInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Tournaments::Sprints
