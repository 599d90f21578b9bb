/*
 * Plays a text notice from start to hide in a detached coroutine, so the show itself counts as
 * complete at once.
 */
#include "Game/Quillon/UI/Notices/CoreTextNotice.h"

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Scene/Transform.h"

namespace Game::Quillon {

Engine::Tasks::Task<> CoreTextNotice::ShowCompletion(Engine::Tasks::CancellationToken token) {
    Run(std::move(token)).Forget();
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> CoreTextNotice::Run(Engine::Tasks::CancellationToken token) {
    // This strong reference keeps the notice's memory valid across the wait below.
    auto self = SharedFromThis<CoreTextNotice>();
    if (auto text = self->_text.lock(); Engine::Scene::IsAlive(text)) {
        if (auto model = self->Model()) text->UpdateKey(model->Text());
        Core::UI::AnchorManager::TransformPtr anchor;
        // With no anchor registered, the text stays where its template put it.
        if (Core::UI::AnchorManager::TryGetAnchor(BoardAnchor, anchor) && anchor)
            text->GetTransform()->SetPosition(anchor->Position());
    }
    if (auto animator = self->_animator.lock(); Engine::Scene::IsAlive(animator))
        co_await animator->SetTrigger("Show", "ShowFinished", token);
    // The scene object may be gone or the show cancelled after the wait, so both are checked
    // before hiding.
    if (!token.IsCancellationRequested() && Engine::Scene::IsAlive(self)) self->Hide().Forget();
}

}  // namespace Game::Quillon
