/*
 * Drives a tank's frozen look and its teleport effect. The animator and the snow image are held
 * weakly and locked at each use, so a step whose object is gone is skipped while the others still
 * run.
 */
#include "Game/Quillon/TankBotView.h"

#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Game::Quillon {

void TankBotView::SetModel(std::shared_ptr<TankBot> model) {
    _model = std::move(model);
    ShowSnow(false);
}

void TankBotView::ActivateStopBot() {
    if (auto animator = _animator.lock()) {
        animator->SetBool(FrozenParameter, true);
        animator->Play(FrostState);
    }
    ShowSnow(true);
}

void TankBotView::DeactivateStopBot() {
    if (auto animator = _animator.lock()) animator->SetBool(FrozenParameter, false);
    ShowSnow(false);
}

void TankBotView::PlayTeleportAnimation(Engine::Scene::Vec3 worldPosition) {
    if (auto animator = _animator.lock()) animator->Play(TeleportState);
    if (_teleportEffect.empty()) return;
    // The effect goes under the tank's parent, not under the tank, so it does not move along with
    // the tank.
    auto parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    Engine::Scene::TemplateRegistry::Instance().Instantiate(
        _teleportEffect, parent ? parent->GetGameObject() : nullptr, worldPosition,
        Engine::Scene::Quaternion::Identity());
}

void TankBotView::ShowSnow(bool shown) {
    if (auto image = _snowImage.lock()) image->SetActive(shown);
}

}  // namespace Game::Quillon
