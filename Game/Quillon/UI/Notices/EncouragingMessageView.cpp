/*
 * Fills and animates an encouraging message as its show starts, then starts a detached timer that
 * hides it.
 */
#include "Game/Quillon/UI/Notices/EncouragingMessageView.h"

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

Engine::Tasks::Task<> EncouragingMessageView::ShowInitiation(Engine::Tasks::CancellationToken) {
    // The text is set before the trigger, so the animation starts with the new message.
    if (auto message = _message.lock(); Engine::Scene::IsAlive(message))
        if (auto model = Model()) message->UpdateKey(model->Message());
    if (auto animator = _animator.lock(); Engine::Scene::IsAlive(animator)) animator->SetTrigger("Show");
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> EncouragingMessageView::ShowCompletion(Engine::Tasks::CancellationToken token) {
    AutoHide(std::move(token)).Forget();
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> EncouragingMessageView::AutoHide(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<EncouragingMessageView>();
    // The delay is read as the wait begins, so changing it later does not affect a wait already
    // running.
    co_await Engine::Tasks::Delay(self->_autoHideDelay, token);
    if (Engine::Scene::IsAlive(self)) self->Hide().Forget();
}

}  // namespace Game::Quillon
