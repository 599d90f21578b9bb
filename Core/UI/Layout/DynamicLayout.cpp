/*
 * Hands out element slots from a set of layout groups and clears them again. AddChild hides the
 * placeholder, shows the layout and creates the slot; Destroy does the reverse. Both skip groups
 * that are no longer alive.
 */
#include "Core/UI/Layout/DynamicLayout.h"

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Layout.h"

namespace Core::UI {

using Engine::Scene::GameObject;

std::shared_ptr<Engine::Scene::Transform> DynamicLayout::AddChild() {
    Owner().SetActive(true);
    if (Engine::Scene::IsAlive(_replaceLayout)) _replaceLayout->SetActive(false);

    std::shared_ptr<Engine::UI::LayoutGroup> chosen;
    for (auto& group : _groups) {
        if (!Engine::Scene::IsAlive(group)) continue;
        if (static_cast<int>(group->Owner().ChildCount()) < _groupSizeLimit) {
            chosen = group;
            break;
        }
    }
    if (!chosen) {
        // With each live group at the limit, the smallest one takes the overflow. A tie goes to
        // the earlier group, so counts of 6, 6 and 6 put the next slot in the first.
        for (auto& group : _groups) {
            if (!Engine::Scene::IsAlive(group)) continue;
            if (!chosen || group->Owner().ChildCount() < chosen->Owner().ChildCount()) chosen = group;
        }
    }
    if (!chosen) throw std::logic_error("Dynamic Layout has no valid groups!");

    auto element = GameObject::CreateUI("ElementRoot");
    element->SetParent(chosen->GetGameObject(), false);
    auto transform = element->GetTransform();
    transform->SetLocalScale(Engine::Scene::Vec3::One());
    transform->SetLocalRotation(Engine::Scene::Quaternion::Identity());
    // A count of 1 means the new slot is the group's first, so a group that was hidden while empty
    // is shown again.
    if (chosen->Owner().ChildCount() == 1) chosen->Owner().SetActive(true);
    return transform;
}

void DynamicLayout::Destroy() {
    for (auto& group : _groups) {
        if (!Engine::Scene::IsAlive(group)) continue;
        auto children = group->Owner().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::Scene::DestroyImmediate(*it);
        group->Owner().SetActive(false);
    }
    Owner().SetActive(false);
    if (Engine::Scene::IsAlive(_replaceLayout)) _replaceLayout->SetActive(true);
}

}  // namespace Core::UI
