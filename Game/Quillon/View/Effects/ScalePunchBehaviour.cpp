/*
 * Animates the local scale of the animator's own transform on state entry, taking 1 as its rest
 * scale.
 */
#include "Game/Quillon/View/Effects/ScalePunchBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"

namespace Game::Quillon {

void ScalePunchBehaviour::OnStateEnter(Engine::Animation::Animator& animator,
                                       const Engine::Animation::AnimatorStateInfo&, int) {
    auto transform = animator.GetTransform();
    if (!Engine::Scene::IsAlive(transform)) return;
    // A punch that starts over another one starts from rest, never from a swollen scale.
    Engine::Tween::Tweens::Kill(transform);
    transform->SetLocalScale({1.f, 1.f, 1.f});
    // Checked after the reset, so a peak of 1 or a zero duration still ends a running punch.
    if (_peak == 1.f || _duration <= 0.f) return;
    // Two yoyo loops of half the duration: 0.6 s gives 0.3 s out and 0.3 s back.
    Engine::Tween::TweenShortcuts::Scale(transform, _peak, _duration / 2.f)
        ->SetEase(Engine::Tween::Ease::OutQuad)
        ->SetLoops(2, Engine::Tween::LoopType::Yoyo);
}

}  // namespace Game::Quillon
