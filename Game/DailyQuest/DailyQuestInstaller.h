#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Engine::Container {
class Container;
}

namespace Game::DailyQuest {

class DailyQuestMetaManager;
class DailyQuestSettings;

// Application-wide: the settings asset (unless bound), the point item's provider, the task
// manager, the tracker, the game's task controller, the notification producer and the mediator.
// Installed before the item manager, which takes the providers bound by then.
class DailyQuestProjectInstaller : public Engine::Container::Installer {
public:
    explicit DailyQuestProjectInstaller(std::shared_ptr<DailyQuestSettings> settings = nullptr);
    void InstallBindings(Engine::Container::Container& container) override;

    // The record, before the profile loads.
    static void RegisterTypes();
    // Admin builds: the cheats, acting on the home scene's manager through the mediator.
    static void BindCheats(Engine::Container::Container& project);

private:
    std::shared_ptr<DailyQuestSettings> _settings;
};

// The home scene's daily quests: the manager behind its interfaces, also as the home state's
// "DailyQuestMetaManager" step.
class DailyQuestInstaller : public Engine::Container::Installer {
public:
    static constexpr const char* MetaStep = "DailyQuestMetaManager";

    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::DailyQuest
