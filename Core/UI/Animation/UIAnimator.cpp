/*
 * Fires a show or hide trigger on a view's animators and turns the started clips into a task to
 * wait for. The public calls fan out to one coroutine per living animator and join them. Each
 * coroutine does its animator work before its first wait, so the states have changed by the time
 * the caller gets the task.
 */
#include "Core/UI/Animation/UIAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"

namespace Core::UI {

using Engine::Animation::Animator;
using Engine::Animation::AnimatorParameterType;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// The views' approximate float equality: within 1e-6 of the larger magnitude, or eight
// of the smallest positive float.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8.f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

const int UIAnimator::SHOW = Animator::StringToHash("Show");
const int UIAnimator::HIDE = Animator::StringToHash("Hide");

void UIAnimator::SetAnimators(const std::vector<std::shared_ptr<Animator>>& animators) {
    _animators.assign(animators.begin(), animators.end());
}

std::vector<std::shared_ptr<Animator>> UIAnimator::Animators() const {
    std::vector<std::shared_ptr<Animator>> alive;
    // Animators that have expired or been destroyed are skipped, so callers may use the result
    // without checking again.
    for (const auto& weak : _animators)
        if (auto animator = weak.lock(); Engine::Scene::IsAlive(animator))
            alive.push_back(std::move(animator));
    return alive;
}

Task<> UIAnimator::Show(CancellationToken token) {
    return PlayAnimation(SHOW, std::move(token));
}

Task<> UIAnimator::Hide(CancellationToken token) {
    return PlayAnimation(HIDE, std::move(token));
}

Task<> UIAnimator::PlayAnimation(int triggerId, CancellationToken token) {
    std::vector<Task<>> plays;
    for (auto& animator : Animators())
        plays.push_back(PlayAnimation(std::move(animator), triggerId, 0, token));
    if (plays.empty()) return Engine::Tasks::CompletedTask();
    return Engine::Tasks::WhenAll(std::move(plays));
}

Task<> UIAnimator::PlayAnimation(std::shared_ptr<Animator> animator, int triggerId, int layerIndex,
                                 CancellationToken token) {
    float length = 0.f;
    if (Engine::Scene::IsAlive(animator)) {
        // An animator that has not run yet is brought to its starting state first, so the trigger
        // acts on a prepared one.
        if (!animator->IsInitialized()) {
            animator->Rebind();
            animator->Update(0.f);
        }
        for (const auto& parameter : animator->Parameters())
            if (parameter.type == AnimatorParameterType::Trigger) animator->ResetTrigger(parameter.nameHash);
        animator->SetTrigger(triggerId);
        // A zero-length update takes the transition without advancing time. Without it, the clip
        // read next would still be that of the previous state.
        animator->Update(0.f);
        const auto clips = animator->GetCurrentAnimatorClipInfo(layerIndex);
        // Only the first clip on the layer sets the wait; with no clip the length stays 0 and the
        // wait is one frame.
        if (!clips.empty()) length = clips.front().length;
    }
    // The wait does not keep the view's object alive.
    animator.reset();
    if (!Approximately(length, 0.f))
        co_await Engine::Tasks::Delay(length, token);
    else
        co_await Engine::Tasks::NextFrame(token);
}

}  // namespace Core::UI
