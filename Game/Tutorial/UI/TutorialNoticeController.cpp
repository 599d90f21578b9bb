#include "Game/Tutorial/UI/TutorialNoticeController.h"

#include <exception>
#include <utility>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Game::Tutorial::UI {

using Engine::Tasks::Task;

void TutorialNoticeController::Clear() {
    UIController<TutorialNoticeModel>::Clear();
    _model = nullptr;
}

Task<std::shared_ptr<Core::Interface::UI::IUILifecycle>> TutorialNoticeController::ShowNext(
    std::shared_ptr<TutorialNoticeModel> model) {
    auto self = std::static_pointer_cast<TutorialNoticeController>(shared_from_this());
    auto current = std::exchange(self->_model, nullptr);
    if (current) {
        try {
            self->Hide(current);
            co_await current->HideCompletion();
            co_await Engine::Tasks::NextFrame();
        } catch (const Engine::Tasks::OperationCanceledException&) {
        } catch (const std::exception& error) {
            Engine::Log::Exception("[TutorialNoticeController] ShowNext", error);
        }
    }
    co_return self->Show(std::move(model));
}

Task<> TutorialNoticeController::ShowInternal(ModelPtr model, ViewType viewType) {
    auto self = std::static_pointer_cast<TutorialNoticeController>(shared_from_this());
    // A notice whose hide has completed is gone, though its observation may not have ended yet.
    if (self->_model && !self->_model->HideCompletion().IsCompleted()) {
        model->Destroy();
        co_return;
    }
    self->_model = model;
    std::exception_ptr failure;
    try {
        co_await self->UIController<TutorialNoticeModel>::ShowInternal(model, viewType);
    } catch (...) {
        failure = std::current_exception();
    }
    // A model that got no view is destroyed without an observation to end; it must not hold
    // the slot, or every later notice would be dropped.
    if (self->_model == model && (failure || model->CancellationToken().IsCancellationRequested()))
        self->_model = nullptr;
    if (failure) std::rethrow_exception(failure);
}

void TutorialNoticeController::ObserveCompletion(const ModelPtr& model, const ViewPtr& view) {
    UIController<TutorialNoticeModel>::ObserveCompletion(model, view);
    if (_model == model) _model = nullptr;
}

}  // namespace Game::Tutorial::UI
