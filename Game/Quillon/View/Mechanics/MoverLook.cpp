/*
 * Drives the frozen and teleport looks on an animator and a snow object that the owning view hands
 * in. Each weak reference is locked at the moment of use, so a missing or destroyed object just
 * skips its part of the look. The teleport effect is a separate template copy, spawned by a static
 * method that also serves views without a MoverLook.
 */
#include "Game/Quillon/View/Mechanics/MoverLook.h"

#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/View/Effects/DestroyEffectView.h"

namespace Game::Quillon {

void MoverLook::ActivateStopBot() {
    if (auto animator = _animator.lock()) {
        animator->SetBool(FrozenParameter, true);
        animator->Play(FrostState);
    }
    ShowSnow(true);
}

void MoverLook::DeactivateStopBot() {
    // Only the flag is cleared and no state is played, so leaving the frost state is up to the
    // animator.
    if (auto animator = _animator.lock()) animator->SetBool(FrozenParameter, false);
    ShowSnow(false);
}

void MoverLook::ShowSnow(bool shown) {
    if (auto image = _snowImage.lock()) image->SetActive(shown);
}

void MoverLook::PlayTeleportAnimation(const Engine::Scene::Component& view,
                                      Engine::Scene::Vec3 worldPosition) {
    if (auto animator = _animator.lock()) animator->Play(TeleportState);
    SpawnTeleportEffect(_teleportEffect, view, worldPosition);
}

void MoverLook::SpawnTeleportEffect(const std::string& address, const Engine::Scene::Component& view,
                                    Engine::Scene::Vec3 worldPosition) {
    if (address.empty()) return;
    // The copy becomes a sibling of the view's object, not its child; a view without a parent
    // gives a copy without one.
    auto parent = view.GetTransform() ? view.GetTransform()->Parent() : nullptr;
    auto copy = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        address, parent ? parent->GetGameObject() : nullptr, worldPosition,
        Engine::Scene::Quaternion::Identity());
    // An effect hides itself until it plays, and goes once played.
    if (auto effect = copy ? copy->GetComponent<DestroyEffectView>() : nullptr) effect->Play();
}

}  // namespace Game::Quillon
