/*
 * Plays the hard-level notice without holding up whoever shows it: ShowCompletion starts Run and
 * returns a finished task, while Run plays the sound, waits for the animation and hides the
 * notice.
 */
#include "Game/Quillon/UI/Notices/HardLevelNotice.h"

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Container/Injector.h"

namespace Game::Quillon {

void HardLevelNotice::Inject(Engine::Container::Injector& injector) {
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

Engine::Tasks::Task<> HardLevelNotice::ShowCompletion(Engine::Tasks::CancellationToken token) {
    Run(std::move(token)).Forget();
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> HardLevelNotice::Run(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HardLevelNotice>();
    if (self->_audioManager) self->_audioManager->PlaySound(self->_soundShow, token);
    if (auto animator = self->_animator.lock(); Engine::Scene::IsAlive(animator))
        co_await animator->SetTrigger("Show", "ShowFinished", token);
    // Checked again after the wait, during which the notice may have been cancelled or destroyed.
    if (!token.IsCancellationRequested() && Engine::Scene::IsAlive(self)) self->Hide().Forget();
}

}  // namespace Game::Quillon
