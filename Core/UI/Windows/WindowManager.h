#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Events/ContainerContext.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Base/UIController.h"
#include "Core/UI/Windows/WindowActionPriorities.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::UI {

class IWindowWidgets;
template <class T>
class WindowDisplayAction;

// Shows every window. Show queues it under "WindowRuntimeDisplay", so that a window that
// opens on its own waits behind the other deferred popups and holds the queue until it has
// hidden; ShowInstant shows it at once. Input is blocked from the request of the view until
// its show has ended. Each phase is announced as a WindowEvent, in the order
// SHOW_PREPARATION, SHOW_INITIATION, SHOW_COMPLETION, HIDE_INITIATION, HIDE_COMPLETION; an
// observation that ends early (a destroyed model) announces nothing more. Main thread only.
//
//     auto alert = std::make_shared<AlertWindowModel>("alert.title", "alert.text");
//     co_await windows->Show(alert)->HideCompletion();
class WindowManager final : public UIController<WindowModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // Queued; a window the queue drops (blocked, unconfigured, terminated) ends its phases
    // cancelled. Hides the controller's Show: through the base class a window shows at once.
    template <class T>
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(std::shared_ptr<T> model);

    template <class T>
    std::shared_ptr<Core::Interface::UI::IUILifecycle> ShowInstant(std::shared_ptr<T> model) {
        return UIController<WindowModel>::Show<T>(std::move(model));
    }

protected:
    Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) override;
    void ObserveInitiation(const ModelPtr& model, const ViewPtr& view) override;
    void ObserveCompletion(const ModelPtr& model, const ViewPtr& view) override;
    void ShowInitiation(const ModelPtr& model, const ViewPtr& view) override;
    void ShowCompletion(const ModelPtr& model, const ViewPtr& view) override;
    void HideInitiation(const ModelPtr& model, const ViewPtr& view) override;
    void HideCompletion(const ModelPtr& model, const ViewPtr& view) override;

private:
    void Announce(const char* type, const ModelPtr& model, const ViewPtr& view) const;
    void Enqueue(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action, const ModelPtr& model);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _queue;
    std::shared_ptr<IWindowWidgets> _widgets;
};

template <class T>
std::shared_ptr<Core::Interface::UI::IUILifecycle> WindowManager::Show(std::shared_ptr<T> model) {
    static_assert(std::is_base_of_v<WindowModel, T>, "a window model");
    if (!model) return nullptr;
    auto self = std::static_pointer_cast<WindowManager>(shared_from_this());
    Enqueue(std::make_shared<WindowDisplayAction<T>>(model, self), model);
    return model;
}

}  // namespace Core::UI

#include "Core/UI/Windows/WindowDisplayAction.h"
