/*
 * Limits a box's position to its root, each axis on its own.
 */
#include "Core/UISolution/Placement.h"

#include "Engine/UI/Elements/VisualElement.h"

namespace Core::UISolution {

namespace {
float ClampAxis(float value, float bound) {
    // Zero is tested first: with a bound of -50, -5 gives 0 but 20 gives -50.
    if (value < 0.f) return 0.f;
    return value > bound ? bound : value;
}
}  // namespace

Engine::Scene::Vec2 ClampInto(const Engine::UI::Elements::VisualElement& root,
                              const Engine::UI::Elements::VisualElement& box, Engine::Scene::Vec2 point) {
    auto outer = root.WorldBound();
    auto inner = box.WorldBound();
    // Root 800 wide, box 200: x = 700 becomes 600.
    return {ClampAxis(point.x, outer.width - inner.width), ClampAxis(point.y, outer.height - inner.height)};
}

}  // namespace Core::UISolution
