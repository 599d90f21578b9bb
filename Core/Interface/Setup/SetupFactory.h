#pragma once

#include <memory>
#include <type_traits>

#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"

namespace Core::Interface::Setup {

// Creates a setupable service through the container and registers it with the set-up
// manager. Installers bind setupables through it:
//
//     SetupFactory<ProfileLoader>::Bind<IProfileLoader>(container);
//
// binds one ProfileLoader behind ProfileLoader and IProfileLoader, made eagerly when the
// container resolves its roots (its injections done), then registered with ISetupManager
// under ProfileLoader's declaration. The factory object itself is bound right after the
// service, so registration follows creation in binding order.
template <class T>
requires DeclaresSetup<T> && std::is_base_of_v<ISetupable, T>
class SetupFactory {
public:
    template <class... Contracts>
    static void Bind(Engine::Container::Container& container) {
        container.Bind<T, Contracts...>().AsSingle().NonLazy();
        container.Bind<SetupFactory<T>>().AsSingle().NonLazy();
    }

    void Inject(Engine::Container::Injector& injector) {
        auto manager = injector.Get<ISetupManager>();
        manager->template Register<T>(injector.Get<T>());
    }
};

}  // namespace Core::Interface::Setup
