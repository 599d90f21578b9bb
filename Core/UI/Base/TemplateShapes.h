#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {
class Image;
}

// The building blocks of the kit's templates built in code: placed rectangles and rounded
// shapes in the game's colours.
namespace Core::UI::TemplateShapes {

Engine::Scene::Color Hex(const char* hex);

// A UI object under `parent` (none: a root) with those anchors, pivot, position and size.
std::shared_ptr<Engine::Scene::GameObject> Place(const std::string& name,
                                                 const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                                 Engine::Scene::Vec2 anchorMin, Engine::Scene::Vec2 anchorMax,
                                                 Engine::Scene::Vec2 pivot, Engine::Scene::Vec2 position,
                                                 Engine::Scene::Vec2 size);
// Pivoted at its centre.
std::shared_ptr<Engine::Scene::GameObject> Place(const std::string& name,
                                                 const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                                 Engine::Scene::Vec2 anchorMin, Engine::Scene::Vec2 anchorMax,
                                                 Engine::Scene::Vec2 position, Engine::Scene::Vec2 size);
// Anchored at one point, pivoted at its centre.
std::shared_ptr<Engine::Scene::GameObject> Place(const std::string& name,
                                                 const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                                 Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position,
                                                 Engine::Scene::Vec2 size);

// A rounded image of that colour on the object; it lets taps through unless `raycast`.
std::shared_ptr<Engine::UI::Image> Shape(const std::shared_ptr<Engine::Scene::GameObject>& object,
                                         Engine::Scene::Color color, float radius, bool raycast = false);

}  // namespace Core::UI::TemplateShapes
