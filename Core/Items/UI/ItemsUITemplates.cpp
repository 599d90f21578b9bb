/*
 * Builds the object trees of the pack views in code and registers a builder for each under its
 * template key. Picture and Amount make the two parts that the templates share, and BuildSingle
 * makes the row that both consumable views use, differing only in the view type. Register stores
 * function pointers, so no tree is built until a builder is called. Positions are offsets from the
 * parent's centre, with y pointing up.
 */
#include "Core/Items/UI/ItemsUITemplates.h"

#include <memory>

#include "Core/Items/UI/PackView.h"
#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Items/UI/UpdatableConsumablePackView.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/Anchor.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;

// The picture keeps its proportions inside a square of the given size and is no raycast target, so
// taps go to what lies behind it.
std::shared_ptr<Engine::UI::Image> Picture(const std::shared_ptr<GameObject>& parent,
                                           Engine::Scene::Vec2 position, float size) {
    auto object = Place("Icon", parent, {0.5f, 0.5f}, position, {size, size});
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The upper limit of the auto size equals the font size, so a long number can shrink from 44 to 30
// but a short one never grows.
std::shared_ptr<Engine::UI::Text> Amount(const std::shared_ptr<GameObject>& parent,
                                         Engine::Scene::Vec2 position, Engine::Scene::Vec2 size,
                                         const char* colour, Engine::UI::TextAnchor alignment) {
    auto object = Place("Amount", parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(44);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(alignment);
    text->SetColor(Hex(colour));
    text->SetAutoSize(true, 30, 44);
    text->SetRaycastTarget(false);
    return text;
}

// 200 x 240: a pale disc with the picture, the amount under it.
std::shared_ptr<GameObject> BuildPackView() {
    auto root = Place("PackView", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 240.f});
    // The disc spans y from -54 to 114 and the amount below it from -118 to -66, which leaves a
    // gap of 12 and keeps both inside the root's -120 to 120.
    auto disc = Place("Disc", root, {0.5f, 0.5f}, {0.f, 30.f}, {168.f, 168.f});
    // 84 is half of 168, which rounds the square into a full disc.
    Shape(disc, Hex("#E9ECF5"), 84.f);
    auto image = Picture(root, {0.f, 30.f}, 136.f);
    auto label = Amount(root, {0.f, -92.f}, {200.f, 52.f}, "#2A2A40", Engine::UI::TextAnchor::MiddleCenter);
    root->AddComponent<PackView>()->SetViews(nullptr, image, label);
    return root;
}

// Hands back the root and the label through references next to the view, because the callers
// return the root and the updatable variant attaches its animator to the label.
template <class TView>
std::shared_ptr<TView> BuildSingle(const char* name, std::shared_ptr<GameObject>& root,
                                   std::shared_ptr<Engine::UI::Text>& label) {
    root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 96.f});
    // The picture spans x from -126 to -38 and the amount from -32 to 128, a gap of 6 inside the
    // root's -130 to 130. Moving or resizing one part means checking the other.
    auto image = Picture(root, {-82.f, 0.f}, 88.f);
    auto anchor = image->GetGameObject()->AddComponent<Core::UI::Anchor>();
    label = Amount(root, {48.f, 0.f}, {160.f, 96.f}, "#FFFFFF", Engine::UI::TextAnchor::MiddleLeft);
    auto view = root->AddComponent<TView>();
    view->SetViews(image, label, anchor);
    return view;
}

std::shared_ptr<GameObject> BuildSingleConsumablePackView() {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<Engine::UI::Text> label;
    BuildSingle<SingleConsumablePackView>("SingleConsumablePackView", root, label);
    return root;
}

std::shared_ptr<GameObject> BuildUpdatableConsumablePackView() {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<Engine::UI::Text> label;
    auto view = BuildSingle<UpdatableConsumablePackView>("UpdatableConsumablePackView", root, label);
    // The animator sits on the label's own object and must be given that label before it can count
    // on it.
    auto burst = label->GetGameObject()->AddComponent<Core::UI::BurstAnimator>();
    burst->SetText(label);
    burst->SetUseNumberGroups(true);
    view->SetBurstAnimator(burst);
    return root;
}

}  // namespace

// In this member function PackView and the other two names mean the class's key strings, not the
// view types the builders above use.
void ItemsUITemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(PackView, &BuildPackView);
    registry.Register(SingleConsumablePackView, &BuildSingleConsumablePackView);
    registry.Register(UpdatableConsumablePackView, &BuildUpdatableConsumablePackView);
}

}  // namespace Core::Items::UI
