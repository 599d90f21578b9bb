#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"

namespace Game::CoreKernel::FeatureUnlock {

// Binds the settings asset and one FeatureUnlockManager (BindCheats: its cheats).
// Needs the event dispatcher, the profile manager and the RequirementChecker bound.
class FeatureUnlockInstaller : public Engine::Container::Installer {
public:
    explicit FeatureUnlockInstaller(std::shared_ptr<FeatureUnlockSettings> settings)
        : _featureUnlockSettings(std::move(settings)) {}

    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);

    // The module's JSON classes (the generic config, the profile record).
    static void RegisterTypes();

private:
    std::shared_ptr<FeatureUnlockSettings> _featureUnlockSettings;
};

}  // namespace Game::CoreKernel::FeatureUnlock
