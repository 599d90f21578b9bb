#pragma once

#include <memory>
#include <string>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta::View {

// Instantiates a view template under `parent` and injects every component of the new tree
// through `container` before it joins the scene. An unknown address (or no container) gives
// null with a logged warning naming the field that named it: map content never fails the
// home screen.
std::shared_ptr<Engine::Scene::GameObject> InstantiateTemplate(
    Engine::Container::Container* container, const std::string& address,
    const std::shared_ptr<Engine::Scene::GameObject>& parent, const char* field);

}  // namespace Game::JourneyMeta::View
