/*
 * Plays the three triggers through one shared routine, which returns when the started state has
 * run its length.
 */
#include "Core/Rewards/RewardIconView.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Rewards {

Engine::Tasks::Task<> RewardIconView::Show(Engine::Tasks::CancellationToken token) {
    return Play(SHOW, std::move(token));
}

Engine::Tasks::Task<> RewardIconView::Open(Engine::Tasks::CancellationToken token) {
    return Play(OPEN, std::move(token));
}

Engine::Tasks::Task<> RewardIconView::Hide(Engine::Tasks::CancellationToken token) {
    return Play(HIDE, std::move(token));
}

Engine::Tasks::Task<> RewardIconView::Play(const char* trigger, Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<RewardIconView>();
    auto animator = _animator.lock();
    if (!animator || !Engine::Scene::IsAlive(animator)) co_return;
    animator->SetTrigger(trigger);
    // The trigger takes effect only when the animator is evaluated; without this step the state
    // read next would still be the previous one.
    animator->Update(0.f);
    // A state at time 0 with length 0.5 is waited for 0.5; one already at 0.3 completes at once.
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    // Only a state that has just started is waited for.
    if (std::abs(state.normalizedTime) > 1e-6f || state.length <= 0.f) co_return;
    co_await Engine::Tasks::Delay(state.length, token);
}

}  // namespace Core::Rewards
