/*
 * Places the active children one after another, each starting from the position of the one before.
 * The curve offset is added at every step and therefore accumulates, which bends the row. Enabling
 * the group arranges it at once.
 */
#include "Core/UI/Layout/CurvedLayoutGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

std::vector<std::shared_ptr<Engine::Scene::GameObject>> CurvedLayoutGroup::GetActiveChild() const {
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> children;
    auto transform = GetTransform();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        auto child = transform->GetChild(i)->GetGameObject();
        if (child->ActiveSelf()) children.push_back(child);
    }
    return children;
}

void CurvedLayoutGroup::Arrange() {
    const auto children = GetActiveChild();
    if (children.empty()) return;
    const float n = static_cast<float>(children.size());
    // An axis too short to normalize gives a zero step, leaving only the curve offset to separate
    // the children.
    const Vec3 unit = itemAxis.Length() > 1e-5f ? itemAxis.Normalized() : Vec3{};
    const Vec3 step = unit * itemSize;
    // Centres the row: three items of 100 start at -100, so along the default axis they sit at
    // -100, 0 and 100 before bending.
    const float start = -(itemSize * n * 0.5f - itemSize * 0.5f);
    const float lerpStep = 1.f / n;
    const int alignment = static_cast<int>(_alignment);
    // The alignment is read as a cell of a three-column grid: value 5 is column 2, row 1, giving
    // pivot (1, 0.5).
    const int column = alignment % 3;
    const int row = alignment / 3;
    const Vec2 pivot{static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
    float lerp = 0.f;
    Vec3 previous{};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec3 base = i == 0 ? Vec3{itemAxis.x * start, itemAxis.y * start, 0.f} : previous + step;
        // With three children and centerpoint 0.5 the shares are -0.5, -0.17 and 0.17, which add
        // up to -0.5, -0.67 and -0.5 of CurveOffset.
        const Vec3 position = base + CurveOffset * (lerp - centerpoint);
        previous = position;
        if (auto rect = children[i]->GetRectTransform()) {
            rect->SetPivot(pivot);
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
        }
        // Set after the pivot and anchors, so the computed position has the last word.
        children[i]->GetTransform()->SetLocalPosition(position);
        lerp += lerpStep;
    }
}

float CurvedLayoutGroup::Preferred(int) const {
    return 0.f;
}

void CurvedLayoutGroup::OnEnable() {
    Arrange();
}

}  // namespace Core::UI
