/*
 * Holds what goal progress views share: the icon, the result animation and the subscription to the
 * controller's progress. A subclass calls FollowProgress from its initialisation, and the handler
 * then runs on each event until OnDestroyed disconnects it. OnDestroyed also cancels the token
 * that subclasses pass to work they do not await.
 */
#include "Game/Quillon/UI/Hud/GoalProgressViewBase.h"

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Image.h"

namespace Game::Quillon {

// The name is hashed on the first call only and kept for all views.
int GoalProgressViewBase::COMPLETED() {
    static const int hash = Engine::Animation::Animator::StringToHash("Completed");
    return hash;
}

void GoalProgressViewBase::SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                                    const std::shared_ptr<Core::Common::AnimatorAsyncProxy>& animatorProxy) {
    _icon = icon;
    _animatorProxy = animatorProxy;
}

void GoalProgressViewBase::SetIcon(const std::shared_ptr<Engine::Render::Sprite>& sprite) {
    auto icon = _icon.lock();
    if (!Engine::Scene::IsAlive(icon)) return;
    icon->SetSprite(sprite);
    icon->SetEnabled(sprite != nullptr);
}

Engine::Tasks::Task<> GoalProgressViewBase::PlayAnimation(GoalAnimationState state,
                                                          Engine::Tasks::CancellationToken token) {
    // Keeps the view alive while the coroutine is suspended, even if the caller dropped the task.
    auto self = SharedFromThis<GoalProgressViewBase>();
    const auto& controller = self->Model();
    if (state == GoalAnimationState::Lose && controller && controller->IsCompleted()) co_return;
    auto proxy = self->_animatorProxy.lock();
    if (!Engine::Scene::IsAlive(proxy)) co_return;
    bool cancelled = false;
    try {
        co_await proxy->SetTrigger(GoalAnimationStateName(state), "AnimationFinished", token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        cancelled = true;
    }
    if (!cancelled) co_return;
    // The proxy is checked again because it may have been destroyed during the wait; the trigger
    // is not awaited, so the cancellation reaches the caller without delay.
    if (Engine::Scene::IsAlive(proxy)) proxy->SetTrigger(COMPLETED(), "AnimationFinished").Forget();
    throw Engine::Tasks::OperationCanceledException();
}

void GoalProgressViewBase::FollowProgress(std::function<void(GoalProgressViewBase&)> handler) {
    // Dropping the old connection first means a repeated call leaves one subscription, and a null
    // model leaves none.
    _progress.Disconnect();
    const auto& controller = Model();
    if (!controller) return;
    // Captured weakly so that the controller's event does not keep the view alive.
    std::weak_ptr<GoalProgressViewBase> weak = SharedFromThis<GoalProgressViewBase>();
    _progress = controller->ProgressChangedEvent.Connect([weak, handler = std::move(handler)] {
        auto view = weak.lock();
        if (view && Engine::Scene::IsAlive(view)) handler(*view);
    });
}

GoalProgressViewBase::~GoalProgressViewBase() {
    _lifetime->Dispose();
}

// An override in a subclass has to call this one, or the token is not cancelled here.
void GoalProgressViewBase::OnDestroyed() {
    _lifetime->Cancel();
    _progress.Disconnect();
}

}  // namespace Game::Quillon
