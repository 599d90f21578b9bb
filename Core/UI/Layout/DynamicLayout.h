#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class GameObject;
class Transform;
}  // namespace Engine::Scene
namespace Engine::UI {
class LayoutGroup;
}

namespace Core::UI {

// Spreads elements over several layout groups, a fixed number per group before the next
// one is used; empty groups are hidden, and an optional placeholder stands in while the
// whole layout is empty.
class DynamicLayout final : public Engine::Scene::Component {
public:
    void SetGroups(std::vector<std::shared_ptr<Engine::UI::LayoutGroup>> groups) {
        _groups = std::move(groups);
    }
    int GroupSizeLimit() const { return _groupSizeLimit; }
    void SetGroupSizeLimit(int limit) { _groupSizeLimit = limit; }
    void SetReplaceLayout(std::shared_ptr<Engine::Scene::GameObject> replace) {
        _replaceLayout = std::move(replace);
    }

    // A new empty element slot ("ElementRoot") in the first group with room, else in the
    // group with the fewest children. Throws std::logic_error "Dynamic Layout has no valid
    // groups!" when there is no group.
    std::shared_ptr<Engine::Scene::Transform> AddChild();
    // Destroys every element and hides the groups and the layout.
    void Destroy();

private:
    std::vector<std::shared_ptr<Engine::UI::LayoutGroup>> _groups;
    int _groupSizeLimit = 6;
    std::shared_ptr<Engine::Scene::GameObject> _replaceLayout;
};

}  // namespace Core::UI
