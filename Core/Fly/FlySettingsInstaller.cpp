#include "Core/Fly/FlySettingsInstaller.h"

#include "Engine/Container/Container.h"

namespace Core::Fly {

void FlySettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_flyAnimations) container.Bind<FlyAnimations>().IfNotBound().FromInstance(_flyAnimations);
    if (_projectileConfig) container.Bind<ProjectileConfig>().IfNotBound().FromInstance(_projectileConfig);
}

}  // namespace Core::Fly
