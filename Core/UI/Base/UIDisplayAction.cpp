/*
 * Ties a queued action's life to its model's hide, and destroys the model when that hide will not
 * come.
 */
#include "Core/UI/Base/UIDisplayAction.h"

#include <stdexcept>

#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::UI {

void UIDisplayAction::Terminate() {
    QueueAction::Terminate();
    if (_displayed) _displayed->Destroy();
}

Engine::Tasks::Task<> UIDisplayAction::OnExecute(Engine::Tasks::CancellationToken token) {
    auto self = std::static_pointer_cast<UIDisplayAction>(shared_from_this());
    auto model = self->_displayed;
    if (!model) co_return;
    if (!self->Display()) {
        model->Destroy();
        throw std::logic_error(self->MissingController());
    }
    // A cancelled token and a model cancelled from elsewhere both land in this handler, and the
    // rethrow lets the caller see either one.
    try {
        co_await Engine::Tasks::WithCancellation(model->HideCompletion(), token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        model->Destroy();
        throw;
    }
}

}  // namespace Core::UI
