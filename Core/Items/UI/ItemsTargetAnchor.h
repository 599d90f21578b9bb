#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class Transform;
}

namespace Core::Items::UI {

// Lends a transform as the flight target of a list of items while it is enabled.
class ItemsTargetAnchor : public Engine::Scene::Component {
public:
    void SetItems(std::vector<Core::Interface::Items::ItemReference> items) { _items = std::move(items); }
    // Unset: this object's own transform.
    void SetTarget(const std::shared_ptr<Engine::Scene::Transform>& target) { _target = target; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Engine::Scene::Transform> Target() const;

    std::vector<Core::Interface::Items::ItemReference> _items;
    // Held weakly: usually in this object's own tree.
    std::weak_ptr<Engine::Scene::Transform> _target;
};

}  // namespace Core::Items::UI
