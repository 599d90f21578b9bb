#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::DailyReward {

class DailyRewardSettings;

// The home scene's daily reward: the settings asset (when read) and the manager behind its
// interfaces, also as the home state's "DailyRewardManager" step.
class DailyRewardInstaller : public Engine::Container::Installer {
public:
    // The home state's controller awaits this step after the map.
    static constexpr const char* MetaStep = "DailyRewardManager";

    explicit DailyRewardInstaller(std::shared_ptr<DailyRewardSettings> settings)
        : _settings(std::move(settings)) {}
    void InstallBindings(Engine::Container::Container& container) override;

    // The record and the price kinds, before the profile loads.
    static void RegisterTypes();

private:
    std::shared_ptr<DailyRewardSettings> _settings;
};

// Application-wide: the mediator and the notification producer.
class DailyRewardProjectInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::DailyReward
