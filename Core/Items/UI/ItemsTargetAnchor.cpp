#include "Core/Items/UI/ItemsTargetAnchor.h"

#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Scene/Transform.h"

namespace Core::Items::UI {

std::shared_ptr<Engine::Scene::Transform> ItemsTargetAnchor::Target() const {
    auto target = _target.lock();
    return target ? target : GetTransform();
}

void ItemsTargetAnchor::OnEnable() {
    const auto target = Target();
    for (const auto& item : _items) Core::UI::AnchorManager::Register(item.AssetGUID(), target);
}

void ItemsTargetAnchor::OnDisable() {
    // Only its own registrations: a counter of the item may hold the id.
    const auto target = Target();
    for (const auto& item : _items)
        if (item.HasGuid() && !item.AssetGUID().empty())
            Core::UI::AnchorManager::Unregister(item.AssetGUID(), target);
}

}  // namespace Core::Items::UI
