/*
 * Adds up the heights of the column's children and, if they exceed the column, shrinks each by the
 * same factor. Both the child's scale and its height are reduced. This runs in the late tick, so
 * it sees changes made in the frame's regular updates.
 */
#include "Core/UI/Layout/Autoscale.h"

#include "Core/UI/Base/FloatCompare.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

void Autoscale::Fit() {
    if (!Engine::Scene::IsAlive(_parent.get())) return;
    float total = _extraHeight;
    const auto count = _parent->ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        auto child = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(_parent->GetChild(i));
        if (child) total += child->Height();
    }
    const float height = _parent->Height();
    // Also keeps an empty or collapsed column from dividing by zero.
    if (total <= height || !(total > 0.f)) return;
    // A column 300 high with two children of 200 and no extra height gives 300 / 400 = 0.75, so
    // each child becomes 150 high.
    const float factor = height / total;
    if (FloatCompare::Approximately(factor, _scale)) return;
    _scale = factor;
    for (std::size_t i = 0; i < count; ++i) {
        auto child = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(_parent->GetChild(i));
        if (!child) continue;
        child->SetLocalScale({factor, factor, 1.f});
        child->SetSizeWithCurrentAnchors(Engine::Scene::RectAxis::Vertical, factor * child->Height());
    }
}

void Autoscale::LateUpdate() {
    Fit();
}

void Autoscale::OnDestroy() {
    // Releases the strong handle, so a destroyed component does not keep the column alive.
    _parent.reset();
}

}  // namespace Core::UI
