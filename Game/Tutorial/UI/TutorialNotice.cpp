#include "Game/Tutorial/UI/TutorialNotice.h"

#include "Engine/Tasks/OperationCanceledException.h"

namespace Game::Tutorial::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

Task<> TutorialNotice::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<TutorialNotice>();
    if (auto model = self->Model()) self->WatchHide(model).Forget();
    co_await self->SlideIn(token);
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
