#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Lays the active children of a container on fixed slots: of its groups of slots, the
// smallest that holds them all (the largest when none does; the children past its slots
// share its last one). Re-chooses whenever the number of active children changes.
class DynamicWorldLayout final : public Engine::Scene::Component {
public:
    struct Group {
        std::vector<std::shared_ptr<Engine::Scene::GameObject>> Children;
        int Size() const { return static_cast<int>(Children.size()); }
        // The slot's world position; the last slot's for an index past the end.
        Engine::Scene::Vec3 GetElementPosition(int index) const;
    };

    // Each root's direct children, in child order, are the slots of one group.
    void SetGroups(std::vector<std::shared_ptr<Engine::Scene::GameObject>> roots);
    // The node whose children are placed; the component's own object when unset.
    void SetContainer(std::shared_ptr<Engine::Scene::GameObject> container) {
        _container = std::move(container);
    }
    // The group in use; null before the first frame.
    const Group* CurrentGroup() const { return _current; }

protected:
    void Awake() override { ParseGroups(); }
    void Update() override;

private:
    void ParseGroups();

    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _groups;
    std::shared_ptr<Engine::Scene::GameObject> _container;
    std::vector<Group> _parsedGroups;
    const Group* _current = nullptr;
    int _currentChildCount = -1;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _currentChildren;
};

}  // namespace Game::Quillon
