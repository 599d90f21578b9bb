/*
 * Builds the item projectile's object tree in code and registers the building function under the
 * Item name. The root carries the canvas group, the alpha component and the fly components; the
 * icon sits two levels down, under a View node.
 */
#include "Core/Fly/ProjectileTemplates.h"

#include <memory>

#include "Core/Fly/FlyItemUI.h"
#include "Core/Fly/ProjectileItemView.h"
#include "Core/Lerp/LerpAnimatorAlphaComponent.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Core::Fly {

namespace {

using Engine::Scene::GameObject;

// Both anchors meet at the parent's centre, so the size delta is the whole size: 112 gives a 112
// by 112 square whatever the size of the parent.
std::shared_ptr<GameObject> Square(const char* name, const std::shared_ptr<GameObject>& parent, float size) {
    auto object = GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({size, size});
    return object;
}

std::shared_ptr<GameObject> BuildItemProjectile() {
    auto root = Square("ItemProjectile", nullptr, 112.f);
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    // Together with the icon being no raycast target, this keeps a projectile in flight from
    // taking input meant for the UI beneath it.
    group->SetBlocksRaycasts(false);
    auto alpha = root->AddComponent<Core::Lerp::LerpAnimatorAlphaComponent>();
    alpha->Validate();

    // The item's own icon (the coin and hard-currency pictures carry the game's colours).
    auto view = Square("View", root, 112.f);
    auto icon = Square("Icon", view, 112.f)->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    auto item = root->AddComponent<FlyItemUI>();
    // View is a node apart from the root, so it can be moved or scaled without disturbing the
    // position the flight gives the root.
    item->SetView(view->GetTransform());
    item->SetAlpha(alpha);
    // The component holds the image weakly; the object tree is what keeps it alive.
    root->AddComponent<ProjectileItemView>()->SetImage(icon);
    return root;
}

}  // namespace

void ProjectileTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(Item, &BuildItemProjectile);
}

}  // namespace Core::Fly
