#include "Core/UI/Layout/RTLChildOrder.h"

#include <memory>
#include <vector>

#include "Engine/Scene/Transform.h"

namespace Core::UI {

void RTLChildOrder::Validate(bool) {
    auto transform = GetTransform();
    std::vector<std::shared_ptr<Engine::Scene::Transform>> children;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i));
    // Each child in turn to the first place: the order reverses, and a second pass restores it.
    for (const auto& child : children) child->SetSiblingIndex(0);
}

}  // namespace Core::UI
