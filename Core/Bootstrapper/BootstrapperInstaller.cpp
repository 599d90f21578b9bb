#include "Core/Bootstrapper/BootstrapperInstaller.h"

#include "Core/Bootstrapper/Bootstrapper.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"

namespace Core::Bootstrapper {

void BootstrapperInstaller::InstallBindings(Engine::Container::Container& container) {
    auto object = Engine::Scene::GameObject::Create("Bootstrapper");
    _made = object->AddComponent<Bootstrapper>();
    container.Bind<Bootstrapper>()
        .FromFactory([component = _made](Engine::Container::Container&) { return component; })
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Bootstrapper
