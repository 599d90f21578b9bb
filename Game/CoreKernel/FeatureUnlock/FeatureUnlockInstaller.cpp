/*
 * Registers the module's JSON classes and binds the settings and the manager into the container.
 * The cheats are bound by a separate call, and they need the manager binding made by
 * InstallBindings.
 */
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockAdmin.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/GenericFeatureUnlockConfig.h"

namespace Game::CoreKernel::FeatureUnlock {

void FeatureUnlockInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The string is the type name that stored JSON refers to, so it must stay the same even if the
    // C++ class is renamed or moved.
    JsonPolymorphBuilder::Register<GenericFeatureUnlockConfig>(
        "Game.CoreKernel.FeatureUnlock.GenericFeatureUnlockConfig, Game.CoreKernel.FeatureUnlock",
        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<FeatureUnlockProfile>(
        "Game.CoreKernel.FeatureUnlock.FeatureUnlockProfile, Game.CoreKernel.FeatureUnlock",
        JsonPolymorphAttribute());
}

void FeatureUnlockInstaller::InstallBindings(Engine::Container::Container& container) {
    // Done before the bindings, so the JSON types are known by the time a bound object needs them.
    RegisterTypes();
    // Without a settings asset a default-constructed one is bound, because the manager uses its
    // settings without a null check.
    container.Bind<FeatureUnlockSettings>().FromInstance(
        _featureUnlockSettings ? _featureUnlockSettings : std::make_shared<FeatureUnlockSettings>());
    container.Bind<FeatureUnlockManager>().AsSingle();
}

void FeatureUnlockInstaller::BindCheats(Engine::Container::Container& container) {
    // One instance serves both the provider interface and the concrete class.
    container.Bind<Core::Admin::ICheatProvider, FeatureUnlockAdmin>().To<FeatureUnlockAdmin>().AsSingle();
}

}  // namespace Game::CoreKernel::FeatureUnlock
