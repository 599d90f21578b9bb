#pragma once

#include "Engine/Scene/Math.h"

namespace Engine::UI::Elements {
class VisualElement;
}

namespace Core::UISolution {

// A point for `box`'s translation kept inside `root`: below 0 becomes 0, otherwise past
// the root's size less the box's becomes that bound (negative when the box is larger).
Engine::Scene::Vec2 ClampInto(const Engine::UI::Elements::VisualElement& root,
                              const Engine::UI::Elements::VisualElement& box, Engine::Scene::Vec2 point);

}  // namespace Core::UISolution
