/*
 * Forwards state and trigger names to an animator held weakly, recording each name before checking
 * that the animator can play it.
 */
#include "Game/JourneyMeta/View/AnimatorPlayer.h"

#include "Engine/Animation/Animator.h"

namespace Game::JourneyMeta::View {

void AnimatorPlayer::Play(std::string_view state) {
    _last = std::string(state);
    auto animator = _animator.lock();
    if (!animator || !animator->IsInitialized()) return;
    const int hash = Engine::Animation::Animator::StringToHash(state);
    if (animator->HasState(0, hash)) animator->Play(hash);
}

void AnimatorPlayer::Trigger(std::string_view trigger) {
    _last = std::string(trigger);
    auto animator = _animator.lock();
    if (!animator || !animator->IsInitialized()) return;
    animator->SetTrigger(trigger);
}

float AnimatorPlayer::CurrentLength() const {
    auto animator = _animator.lock();
    if (!animator || !animator->IsInitialized() || animator->LayerCount() == 0) return 0.f;
    // A state requested just before becomes current only on an update; advancing by zero time
    // applies it without moving the animation, so the length belongs to the new state.
    animator->Update(0.f);
    return animator->GetCurrentAnimatorStateInfo(0).length;
}

}  // namespace Game::JourneyMeta::View
