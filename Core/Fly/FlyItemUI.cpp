/*
 * Does nothing for an alpha animator that has gone, and gives a zero offset once the view has.
 */
#include "Core/Fly/FlyItemUI.h"

#include "Engine/Scene/Object.h"

namespace Core::Fly {

void FlyItemUI::OnFlyStart() {
    if (auto alpha = _lerpAnimatorAlpha.lock()) alpha->SetAlpha(0.f);
}

void FlyItemUI::SetOrder(int order) {
    if (auto alpha = _lerpAnimatorAlpha.lock()) alpha->SetOrder(order);
}

Engine::Scene::Vec2 FlyItemUI::GetVisualCenter() const {
    auto view = _view.lock();
    if (!Engine::Scene::IsAlive(view)) return {};
    // With the root at x 10 and the view at 12 the offset is -2, so a target at 50 puts the root
    // at 48.
    Engine::Scene::Vec3 offset = GetTransform()->Position() - view->Position();
    return {offset.x, offset.y};
}

}  // namespace Core::Fly
