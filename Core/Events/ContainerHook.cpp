#include "Core/Events/ContainerHook.h"

#include "Core/Events/ContainerContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Core::Events {

void ContainerHook::Hook() {
    auto scene = Owner().GetScene();
    if (!scene || !scene->SceneContainer()) return;
    ContainerContext::Instance().Setup(*scene->SceneContainer());
}

}  // namespace Core::Events
