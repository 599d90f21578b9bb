#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class Transform;
}

namespace Core::UI {

// Places items on designer-placed points, item i under point i.
class PatternLayout final : public Engine::Scene::Component {
public:
    void SetPoints(std::vector<std::shared_ptr<Engine::Scene::Transform>> points) {
        _points = std::move(points);
    }
    const std::vector<std::shared_ptr<Engine::Scene::Transform>>& Points() const { return _points; }

    // Fails (moving nothing) when `accurately` asks for exactly as many items as points and
    // the counts differ, or when there are more items than points.
    bool TryApply(const std::vector<std::shared_ptr<Engine::Scene::Transform>>& transforms, bool accurately);

private:
    std::vector<std::shared_ptr<Engine::Scene::Transform>> _points;
};

}  // namespace Core::UI
