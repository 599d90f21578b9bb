#include "Game/Tutorial/UI/TutorialNotice.h"

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"

namespace Game::Tutorial::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Engine::Tween::TweenShortcuts;

namespace {

// The group's slide and fade as one sequence, or none when the group is gone.
std::shared_ptr<Engine::Tween::Sequence> Slide(const std::shared_ptr<Engine::UI::CanvasGroup>& group, float y,
                                               float alpha, float duration, Engine::Tween::Ease ease) {
    if (!Engine::Scene::IsAlive(group)) return nullptr;
    auto sequence = Engine::Tween::Tweens::NewSequence();
    // Both parts span the whole sequence, so each carries the ease.
    sequence->Append(
        TweenShortcuts::LocalMove(group->GetTransform(), {0.f, y, 0.f}, duration)->SetEase(ease));
    sequence->Join(TweenShortcuts::Fade(group, alpha, duration)->SetEase(ease));
    return sequence;
}

}  // namespace

Task<> TutorialNotice::ShowInitiation(CancellationToken) {
    if (auto model = Model(); model && Engine::Scene::IsAlive(_locale)) _locale->UpdateKey(model->Text());
    if (Engine::Scene::IsAlive(_group)) {
        _group->GetTransform()->SetLocalPosition({0.f, _showYPosition, 0.f});
        _group->SetAlpha(0.f);
    }
    return Engine::Tasks::CompletedTask();
}

Task<> TutorialNotice::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<TutorialNotice>();
    if (auto model = self->Model()) self->WatchHide(model).Forget();
    if (auto sequence = Slide(self->_group, 0.f, 1.f, ShowDuration, Engine::Tween::Ease::OutBack))
        co_await sequence->AwaitCompletion(token, Engine::Tween::TweenCancelBehaviour::Complete);
}

Task<> TutorialNotice::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<TutorialNotice>();
    if (auto sequence =
            Slide(self->_group, self->_hideYPosition, 0.f, HideDuration, Engine::Tween::Ease::InBack))
        co_await sequence->AwaitCompletion(token,
                                           Engine::Tween::TweenCancelBehaviour::CompleteAndCancelAwait);
}

Task<> TutorialNotice::WatchHide(std::shared_ptr<TutorialNoticeModel> model) {
    auto self = SharedFromThis<TutorialNotice>();
    try {
        co_await model->HideTask();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    // A pooled view may show another model by now; only the model that asked is hidden.
    if (!Engine::Scene::IsAlive(self) || self->Model() != model) co_return;
    if (model->CancellationToken().IsCancellationRequested()) co_return;
    self->Hide().Forget();
}

}  // namespace Game::Tutorial::UI
