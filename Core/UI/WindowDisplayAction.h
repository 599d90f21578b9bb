#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/UI/WindowManager.h"
#include "Core/UI/WindowModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::UI {

// Shows a window once the action queue reaches it and lasts until the window has hidden, so
// the queue runs nothing else meanwhile. However the action ends without that hide
// (terminated before it ran, cancelled by a state change), the model is destroyed, so
// whoever awaits its phases sees them cancelled instead of waiting for ever.
template <class T>
class WindowDisplayAction final : public Core::Interface::ActionQueue::QueueAction {
    static_assert(std::is_base_of_v<WindowModel, T>, "a window action shows a window model");

public:
    explicit WindowDisplayAction(std::shared_ptr<T> model, std::shared_ptr<WindowManager> manager = nullptr)
        : _model(std::move(model)), _manager(std::move(manager)) {}

    void Inject(Engine::Container::Injector& injector) override {
        if (!_manager) _manager = injector.TryGet<WindowManager>();
    }

    const std::shared_ptr<T>& Model() const { return _model; }

    void Terminate() override {
        QueueAction::Terminate();
        if (_model) _model->Destroy();
    }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override {
        auto self = std::static_pointer_cast<WindowDisplayAction>(shared_from_this());
        auto model = self->_model;
        if (!model) co_return;
        auto manager = self->_manager;
        if (!manager) {
            model->Destroy();
            throw std::logic_error("WindowDisplayAction: no WindowManager");
        }
        manager->ShowInstant(model);
        try {
            co_await Engine::Tasks::WithCancellation(model->HideCompletion(), token);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            model->Destroy();
            throw;
        }
    }

private:
    std::shared_ptr<T> _model;
    std::shared_ptr<WindowManager> _manager;
};

}  // namespace Core::UI
