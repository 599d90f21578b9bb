#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/UI/NoticeController.h"
#include "Core/UI/NoticeModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::UI {

// Shows a notice once the action queue reaches it (under "NoticeRuntimeDisplay") and lasts
// until the notice has hidden. However the action ends without that hide (terminated unrun,
// cancelled by a state change, the notice dropped because another one is current), the model
// is destroyed, so whoever awaits its phases sees them cancelled.
template <class T>
class NoticeDisplayAction final : public Core::Interface::ActionQueue::QueueAction {
    static_assert(std::is_base_of_v<NoticeModel, T>, "a notice action shows a notice model");

public:
    explicit NoticeDisplayAction(std::shared_ptr<T> model) : _model(std::move(model)) {}

    void Inject(Engine::Container::Injector& injector) override {
        _controller = injector.TryGet<NoticeController>();
    }

    const std::shared_ptr<T>& Model() const { return _model; }

    void Terminate() override {
        QueueAction::Terminate();
        if (_model) _model->Destroy();
    }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override {
        auto self = std::static_pointer_cast<NoticeDisplayAction>(shared_from_this());
        auto model = self->_model;
        if (!model) co_return;
        auto controller = self->_controller;
        if (!controller) {
            model->Destroy();
            throw std::logic_error("NoticeDisplayAction: no NoticeController");
        }
        controller->Show(model);
        try {
            co_await Engine::Tasks::WithCancellation(model->HideCompletion(), token);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            model->Destroy();
            throw;
        }
    }

private:
    std::shared_ptr<T> _model;
    std::shared_ptr<NoticeController> _controller;
};

}  // namespace Core::UI
