/*
 * Pairs items with the stored points by index and reparents each, resetting its local position and
 * scale.
 */
#include "Core/UI/Lists/PatternLayout.h"

#include "Engine/Scene/Transform.h"

namespace Core::UI {

bool PatternLayout::TryApply(const std::vector<std::shared_ptr<Engine::Scene::Transform>>& transforms,
                             bool accurately) {
    const bool failed = accurately ? transforms.size() != _points.size() : transforms.size() > _points.size();
    // No items counts as success, except in accurate mode when points exist.
    if (failed || transforms.empty()) return !failed;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const auto& item = transforms[i];
        // A dead item or point skips its pair only; the result stays true.
        if (!Engine::Scene::IsAlive(item) || !Engine::Scene::IsAlive(_points[i])) continue;
        item->SetParent(_points[i], false);
        item->SetLocalPosition(Engine::Scene::Vec3::Zero());
        item->SetLocalScale(Engine::Scene::Vec3::One());
    }
    return true;
}

}  // namespace Core::UI
