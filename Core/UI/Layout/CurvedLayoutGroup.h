#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/UI/Layout.h"

namespace Core::UI {

// Lays its active children out along an axis, each offset from the previous one by the
// step plus a share of CurveOffset; the shares add up, so the row bends.
class CurvedLayoutGroup : public Engine::UI::LayoutGroup {
public:
    Engine::Scene::Vec3 CurveOffset{};
    Engine::Scene::Vec3 itemAxis{1.f, 0.f, 0.f};
    float itemSize = 100.f;
    float centerpoint = 0.5f;

    void Arrange() override;
    float Preferred(int axis) const override;
    // The children whose own active flag is set, in child order.
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> GetActiveChild() const;

protected:
    void OnEnable() override;
};

}  // namespace Core::UI
