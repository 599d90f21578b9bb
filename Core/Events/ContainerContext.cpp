#include "Core/Events/ContainerContext.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::Events {

ContainerContext& ContainerContext::Instance() {
    static ContainerContext instance;
    return instance;
}

void ContainerContext::InjectObjectTree(const std::shared_ptr<Engine::Scene::GameObject>& object) {
    auto container = Container();
    if (!container || !object) return;
    for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
        container->Inject(component);
    }
}

}  // namespace Core::Events
