/*
 * Wires feature unlock presentation into a level's container. Installing registers the JSON config
 * types and the window template, then binds the controller that queues the windows.
 */
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockController.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowTemplates.h"
#include "Game/Quillon/FeatureUnlock/PresentableUnlockConfig.h"
#include "Game/Quillon/FeatureUnlock/TrickUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

void FeatureUnlockPresentationInstaller::RegisterTypes() {
    // Shared by all installers in the process, so later levels and direct calls from tests do not
    // register the classes twice.
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<PresentableUnlockConfig>(
            "Game.Quillon.FeatureUnlock.PresentableUnlockConfig, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TrickUnlockConfig>(
            "Game.Quillon.FeatureUnlock.TrickUnlockConfig, Game.Quillon", JsonPolymorphAttribute());
    });
}

void FeatureUnlockPresentationInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    FeatureUnlockWindowTemplates::Register();
    // NonLazy matters here: nothing else asks for the controller, and one made late would miss
    // START_GAME_PREPARE and queue nothing.
    container.Bind<FeatureUnlockController>().AsSingle().NonLazy();
}

void BindFeatureUnlockPresentation(Engine::Container::Container& container) {
    FeatureUnlockPresentationInstaller installer;
    container.Install(installer);
}

}  // namespace Game::Quillon::FeatureUnlock
