#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Quillon::FeatureUnlock {

// The level scene's part of the feature unlocks: binds one FeatureUnlockController, made at
// once so that it hears the level's preparation, and registers the window template. Needs the
// FeatureUnlockManager, its settings, the action queue, the window manager and the item
// manager bound above it.
class FeatureUnlockPresentationInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;

    // The presentable config classes; before the feature unlock settings are read.
    static void RegisterTypes();
};

// The same as one call, for the level scene's container.
void BindFeatureUnlockPresentation(Engine::Container::Container& container);

}  // namespace Game::Quillon::FeatureUnlock
