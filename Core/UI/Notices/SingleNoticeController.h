#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Base/UIController.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Keeps at most one notice of its family on screen; there is no queue. Show drops a notice
// requested while another is current (its model is destroyed, so its phases end cancelled);
// ShowNext takes the current one away, hides it, waits one frame after its hide and then shows
// the new one. A notice stays current from the start of its showing until its observation ends
// or ShowNext takes it away. Main thread only.
template <class TModel>
class SingleNoticeController : public UIController<TModel> {
    using Base = UIController<TModel>;

public:
    using typename Base::ModelPtr;
    using typename Base::ViewPtr;
    using typename Base::ViewType;

    template <class T = TModel>
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUILifecycle>> ShowNext(
        std::shared_ptr<T> model) {
        auto self = Self();
        co_await self->HideCurrent();
        co_return self->template Show<T>(std::move(model));
    }

    const ModelPtr& Current() const { return _model; }

    void Clear() override {
        Base::Clear();
        _model = nullptr;
    }

protected:
    // logTag names the controller in the log line of a failed hide.
    explicit SingleNoticeController(const char* logTag) : _logTag(logTag) {}

    Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) override {
        auto self = Self();
        // A notice whose hide has completed is gone, though its observation may not have ended yet.
        if (self->_model && !self->_model->HideCompletion().IsCompleted()) {
            model->Destroy();
            co_return;
        }
        self->_model = model;
        std::exception_ptr failure;
        try {
            co_await self->Base::ShowInternal(model, viewType);
        } catch (...) {
            failure = std::current_exception();
        }
        // A model that got no view is destroyed without an observation to end; it must not hold
        // the slot, or every later notice would be dropped.
        if (self->_model == model && (failure || model->CancellationToken().IsCancellationRequested()))
            self->_model = nullptr;
        if (failure) std::rethrow_exception(failure);
    }

    void ObserveCompletion(const ModelPtr& model, const ViewPtr& view) override {
        Base::ObserveCompletion(model, view);
        if (_model == model) _model = nullptr;
    }

private:
    std::shared_ptr<SingleNoticeController> Self() {
        return std::static_pointer_cast<SingleNoticeController>(this->shared_from_this());
    }

    // Takes the current notice away at once, then hides it and waits one frame after its
    // hide; its failures are logged and never passed on.
    Engine::Tasks::Task<> HideCurrent() {
        auto self = Self();
        auto current = std::exchange(self->_model, nullptr);
        if (!current) co_return;
        try {
            self->Hide(current);
            co_await current->HideCompletion();
            co_await Engine::Tasks::NextFrame();
        } catch (const Engine::Tasks::OperationCanceledException&) {
        } catch (const std::exception& error) {
            Engine::Log::Exception(self->_logTag, error);
        }
    }

    const char* _logTag;
    ModelPtr _model;
};

}  // namespace Core::UI
