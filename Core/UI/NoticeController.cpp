#include "Core/UI/NoticeController.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

void NoticeController::Clear() {
    UIController<NoticeModel>::Clear();
    _model = nullptr;
}

Engine::Tasks::Task<> NoticeController::ShowInternal(ModelPtr model, ViewType viewType) {
    auto self = std::static_pointer_cast<NoticeController>(shared_from_this());
    // A notice whose hide has completed is gone, though its observation may not have ended yet.
    if (self->_model && !self->_model->HideCompletion().IsCompleted()) {
        model->Destroy();
        co_return;
    }
    self->_model = model;
    std::exception_ptr failure;
    try {
        co_await self->UIController<NoticeModel>::ShowInternal(model, viewType);
    } catch (...) {
        failure = std::current_exception();
    }
    // A model that got no view is destroyed without an observation to end; it must not hold
    // the slot, or every later notice would be dropped.
    if (self->_model == model && (failure || model->CancellationToken().IsCancellationRequested()))
        self->_model = nullptr;
    if (failure) std::rethrow_exception(failure);
}

void NoticeController::ObserveCompletion(const ModelPtr& model, const ViewPtr& view) {
    UIController<NoticeModel>::ObserveCompletion(model, view);
    if (_model == model) _model = nullptr;
}

Engine::Tasks::Task<> NoticeController::HideCurrent() {
    auto self = std::static_pointer_cast<NoticeController>(shared_from_this());
    auto current = std::move(self->_model);
    self->_model = nullptr;
    if (!current) co_return;
    try {
        self->Hide(current);
        co_await current->HideCompletion();
        co_await Engine::Tasks::NextFrame();
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[NoticeController] ShowNext", error);
    }
}

}  // namespace Core::UI
