#include "Core/UI/Notices/SlidingNotice.h"

#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"

namespace Core::UI {

std::shared_ptr<Engine::Tween::Sequence> SlideNoticeGroup(
    const std::shared_ptr<Engine::UI::CanvasGroup>& group, float y, float alpha, float duration,
    Engine::Tween::Ease ease) {
    if (!Engine::Scene::IsAlive(group)) return nullptr;
    auto sequence = Engine::Tween::Tweens::NewSequence();
    // Both parts span the whole sequence, so each carries the ease: the sequence's own ease
    // would hold its children at their ends instead of letting them overshoot.
    using Engine::Tween::TweenShortcuts;
    sequence->Append(
        TweenShortcuts::LocalMove(group->GetTransform(), {0.f, y, 0.f}, duration)->SetEase(ease));
    sequence->Join(TweenShortcuts::Fade(group, alpha, duration)->SetEase(ease));
    return sequence;
}

}  // namespace Core::UI
