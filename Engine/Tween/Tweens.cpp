/*
 * Builds sequences already registered with the manager; a delayed call is one holding an interval
 * and then the callback, with the realtime flag passed to SetUpdate.
 */
#include "Engine/Tween/Tweens.h"

namespace Engine::Tween {

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

std::shared_ptr<Sequence> Tweens::DelayedCall(float delay, Tween::Callback callback, bool realtime) {
    auto sequence = NewSequence();
    sequence->AppendInterval(delay)->AppendCallback(std::move(callback))->SetUpdate(realtime);
    return sequence;
}

}  // namespace Engine::Tween
