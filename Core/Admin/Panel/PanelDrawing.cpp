/*
 * Makes the UI objects the panel consists of, and keeps no state between calls. TopLeft, Anchored
 * and Fill create an object and set its rect; Shape and Label add a graphic to an object that
 * already exists; MakeButton combines both kinds. Callers therefore make the rect first and then
 * pass it on to be drawn.
 */
#include "Core/Admin/Panel/PanelDrawing.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Admin::Panel {

using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

Engine::Scene::Color PanelDrawing::Hex(const char* hex) {
    return Engine::Render::ColorFromHex(hex);
}

std::shared_ptr<GameObject> PanelDrawing::TopLeft(const std::string& name,
                                                  const std::shared_ptr<GameObject>& parent, float x, float y,
                                                  float width, float height) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin({0.f, 1.f});
    rect->SetAnchorMax({0.f, 1.f});
    // With the pivot in the same corner as the anchors, a later change of size extends the rect to
    // the right and down and leaves its corner in place.
    rect->SetPivot({0.f, 1.f});
    // Anchored positions count upwards while callers count down from the top, so a y of 120
    // becomes -120.
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({width, height});
    return object;
}

std::shared_ptr<GameObject> PanelDrawing::Anchored(const std::string& name,
                                                   const std::shared_ptr<GameObject>& parent, Vec2 anchorMin,
                                                   Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    // The size is added to the span between the anchors. With equal anchors it is the full size;
    // with anchors at the parent's corners, a width of -48 leaves 24 free at each side.
    rect->SetSizeDelta(size);
    return object;
}

std::shared_ptr<GameObject> PanelDrawing::Fill(const std::string& name,
                                               const std::shared_ptr<GameObject>& parent, Vec2 offset) {
    return Anchored(name, parent, {0.f, 0.f}, {1.f, 1.f}, offset, {0.f, 0.f});
}

std::shared_ptr<Engine::UI::Image> PanelDrawing::Shape(const std::shared_ptr<GameObject>& object,
                                                       Engine::Scene::Color color, float radius,
                                                       bool raycast) {
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    // Off unless asked for, so that decoration lets taps through to what lies behind it.
    image->SetRaycastTarget(raycast);
    return image;
}

std::shared_ptr<Engine::UI::Text> PanelDrawing::Label(const std::shared_ptr<GameObject>& object,
                                                      const std::string& text, int size,
                                                      Engine::Render::FontStyle style,
                                                      Engine::Scene::Color color, bool centred) {
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    // Log lines and control texts may contain angle brackets; with rich text off they show as
    // written and are not read as tags.
    label->SetRichText(false);
    label->SetAlignment(centred ? Engine::UI::TextAnchor::MiddleCenter : Engine::UI::TextAnchor::MiddleLeft);
    // Labels lie over buttons and fields, and must not take the taps meant for them.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<Engine::UI::Button> PanelDrawing::MakeButton(const std::shared_ptr<GameObject>& object,
                                                             const std::string& label, const char* face,
                                                             const char* edge, int fontSize) {
    // Children draw after their parent: the edge first, the face over it.
    Shape(Fill("Edge", object, {0.f, -6.f}), Hex(edge), 28.f);
    // The face is the one part that takes taps. The edge shows 6 below it, outside the object's
    // rect, so callers leave that room under a button.
    auto faceImage = Shape(Fill("Face", object), Hex(face), 28.f, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(faceImage);
    // Created last, so it draws over the face.
    Label(Fill("Label", object), label, fontSize, Engine::Render::FontStyle::Bold,
          Engine::Scene::Color::White(), true);
    return button;
}

}  // namespace Core::Admin::Panel
