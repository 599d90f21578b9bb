#pragma once

#include "Engine/Scene/Math.h"

namespace Engine::UI::Elements {

class VisualElement;

// Flex layout of one line: sizes from the style (pixels, percent of the parent's content
// box, content), minimum and maximum, margins, padding and border; grow shares the free
// space along the main axis; justify and align place the children; absolute children
// are placed by their edges against the parent's padding box.
class LayoutEngine {
public:
    static void LayoutRoot(VisualElement& root, Engine::Scene::Rect area);
    // Places an element at a rectangle and lays out its children.
    static void Place(VisualElement& element, Engine::Scene::Rect rect);
    // The border-box size an element asks for, against a parent content box of that size.
    static Engine::Scene::Vec2 Measure(const VisualElement& element, Engine::Scene::Vec2 parent);
    // The default: children in a flex line inside the content box.
    static void LayoutFlex(VisualElement& element, Engine::Scene::Rect content);
    static void PlaceAbsolute(VisualElement& child, Engine::Scene::Rect paddingBox);
};

}  // namespace Engine::UI::Elements
