#include "Core/UI/TextNotice.h"

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Engine::Tween::TweenShortcuts;

namespace {

// The group's slide and fade as one sequence, or none when the group is gone.
std::shared_ptr<Engine::Tween::Sequence> Slide(const std::shared_ptr<Engine::UI::CanvasGroup>& group, float y,
                                               float alpha, float duration, Engine::Tween::Ease ease) {
    if (!Engine::Scene::IsAlive(group)) return nullptr;
    auto sequence = Engine::Tween::Tweens::NewSequence();
    // Both parts span the whole sequence, so each carries the ease: the sequence's own ease
    // would hold its children at their ends instead of letting them overshoot.
    sequence->Append(
        TweenShortcuts::LocalMove(group->GetTransform(), {0.f, y, 0.f}, duration)->SetEase(ease));
    sequence->Join(TweenShortcuts::Fade(group, alpha, duration)->SetEase(ease));
    return sequence;
}

}  // namespace

Task<> TextNotice::ShowInitiation(CancellationToken) {
    if (auto model = Model(); model && Engine::Scene::IsAlive(_locale)) _locale->UpdateKey(model->Text());
    if (Engine::Scene::IsAlive(_group)) {
        _group->GetTransform()->SetLocalPosition({0.f, _showYPosition, 0.f});
        _group->SetAlpha(0.f);
    }
    return Engine::Tasks::CompletedTask();
}

Task<> TextNotice::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<TextNotice>();
    if (auto sequence = Slide(_group, 0.f, 1.f, ShowDuration, Engine::Tween::Ease::OutBack))
        co_await sequence->AwaitCompletion(token, Engine::Tween::TweenCancelBehaviour::Complete);
    // A text notice stays only as long as its entrance.
    if (!token.IsCancellationRequested()) self->Hide().Forget();
}

Task<> TextNotice::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<TextNotice>();
    if (auto sequence = Slide(_group, _hideYPosition, 0.f, HideDuration, Engine::Tween::Ease::InBack))
        co_await sequence->AwaitCompletion(token,
                                           Engine::Tween::TweenCancelBehaviour::CompleteAndCancelAwait);
}

}  // namespace Core::UI
