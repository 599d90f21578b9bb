/*
 * Places a container's active children on the slots of one group each frame. Setting the roots
 * parses them into groups sorted by size; the update then picks a group when the active count
 * changes and writes slot positions into the children. The chosen group is a pointer into the
 * parsed list, so both are reset together.
 */
#include "Game/Quillon/View/WorldLayout/DynamicWorldLayout.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"

namespace Game::Quillon {

Engine::Scene::Vec3 DynamicWorldLayout::Group::GetElementPosition(int index) const {
    if (Children.empty()) return {};
    // With 3 slots, index 5 clamps to slot 2; the empty case has returned above, since the upper
    // bound would be -1.
    const auto slot = static_cast<std::size_t>(std::clamp(index, 0, Size() - 1));
    return Children[slot]->GetTransform()->Position();
}

void DynamicWorldLayout::SetGroups(std::vector<std::shared_ptr<Engine::Scene::GameObject>> roots) {
    _groups = std::move(roots);
    ParseGroups();
}

void DynamicWorldLayout::ParseGroups() {
    _current = nullptr;
    // No real count equals -1, so the next update is sure to choose a group again.
    _currentChildCount = -1;
    _parsedGroups.clear();
    for (const auto& root : _groups) {
        if (root) _parsedGroups.push_back(Group{root->Children()});
    }
    // Ascending order lets the update stop at the first group that fits; groups of equal size keep
    // the order of their roots.
    std::stable_sort(_parsedGroups.begin(), _parsedGroups.end(),
                     [](const Group& a, const Group& b) { return a.Size() < b.Size(); });
}

void DynamicWorldLayout::Update() {
    if (_parsedGroups.empty()) return;
    const auto children = (_container ? _container : GetGameObject())->Children();
    const int count = static_cast<int>(std::count_if(children.begin(), children.end(),
                                                     [](const auto& child) { return child->ActiveSelf(); }));
    if (count != _currentChildCount) {
        _currentChildCount = count;
        _current = &_parsedGroups.back();
        for (const auto& group : _parsedGroups) {
            if (group.Size() >= count) {
                _current = &group;
                break;
            }
        }
        _currentChildren.clear();
        for (const auto& child : children) {
            if (child->ActiveSelf()) _currentChildren.push_back(child);
        }
    }
    // Runs even when the count is unchanged, so children follow slots that move.
    for (int index = 0; index < static_cast<int>(_currentChildren.size()); ++index)
        _currentChildren[static_cast<std::size_t>(index)]->GetTransform()->SetPosition(
            _current->GetElementPosition(index));
}

}  // namespace Game::Quillon
