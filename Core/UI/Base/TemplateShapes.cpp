/*
 * Creates UI objects with their rectangle set in one call and gives them a coloured image. The two
 * shorter Place overloads fill in the missing arguments and end in the full one, so a change to
 * how rectangles are set up belongs there. Shape is a separate step on an object that already
 * exists.
 */
#include "Core/UI/Base/TemplateShapes.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"

namespace Core::UI::TemplateShapes {

using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// Parsing is left wholly to ColorFromHex; no check of the string is added here.
Engine::Scene::Color Hex(const char* hex) {
    return Engine::Render::ColorFromHex(hex);
}

std::shared_ptr<GameObject> Place(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                  Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

std::shared_ptr<GameObject> Place(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                  Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    return Place(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
}

std::shared_ptr<GameObject> Place(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                  Vec2 anchor, Vec2 position, Vec2 size) {
    // The one point serves as both the minimum and the maximum anchor.
    return Place(name, parent, anchor, anchor, {0.5f, 0.5f}, position, size);
}

std::shared_ptr<Engine::UI::Image> Shape(const std::shared_ptr<GameObject>& object,
                                         Engine::Scene::Color color, float radius, bool raycast) {
    // Adds a new Image on each call instead of looking for an existing one, so call it once per
    // object. The object must not be null.
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(raycast);
    return image;
}

}  // namespace Core::UI::TemplateShapes
