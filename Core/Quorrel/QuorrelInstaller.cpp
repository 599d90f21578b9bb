/*
 * Binds the client, its set-up registration and the added launchers into a container, leaving the
 * cheats to a separate call of BindCheats.
 */
#include "Core/Quorrel/QuorrelInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Quorrel/QuorrelAdmin.h"
#include "Core/Quorrel/QuorrelManager.h"

namespace Core::Quorrel {

void QuorrelInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::Quorrel::IManifestParameters;
    using Core::Interface::Setup::ISetupable;
    using Engine::Container::ITickable;
    // Copies the flag instead of capturing this, so the factory does not depend on the installer's
    // lifetime.
    auto make = [admin = _admin](Engine::Container::Container&) {
        return std::make_shared<QuorrelManager>(admin);
    };
    container.Bind<QuorrelManager, ISetupable, ITickable, IManifestParameters>()
        .FromFactory(make)
        .AsSingle()
        .NonLazy();
    // Registers the client with the set-up manager once it is made (as SetupFactory::Bind).
    container.Bind<Core::Interface::Setup::SetupFactory<QuorrelManager>>().AsSingle().NonLazy();
    // Launchers are bound in the order they were added, after the client.
    for (const auto& bind : _launchers) bind(container);
}

void QuorrelInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<QuorrelAdmin, Core::Admin::ICheatProvider>().To<QuorrelAdmin>().AsSingle().NonLazy();
}

}  // namespace Core::Quorrel
