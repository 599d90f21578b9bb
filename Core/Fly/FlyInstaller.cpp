/*
 * Binds FlySystem as a single shared instance, reachable through IFlySystem or by its own type.
 */
#include "Core/Fly/FlyInstaller.h"

#include "Core/Fly/FlySystem.h"
#include "Core/Fly/IFlySystem.h"
#include "Engine/Container/Container.h"

namespace Core::Fly {

void FlyInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<IFlySystem, FlySystem>().To<FlySystem>().AsSingle().NonLazy();
}

}  // namespace Core::Fly
