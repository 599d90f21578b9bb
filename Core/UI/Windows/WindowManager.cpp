/*
 * Adds queueing, input blocking and phase announcements to the showing done by UIController. Show
 * reaches the queue through Enqueue, and the queued action comes back through ShowInstant. The
 * phase hooks pass their model and view to Announce, and the two observation hooks also keep the
 * window widgets informed.
 */
#include "Core/UI/Windows/WindowManager.h"

#include <typeindex>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Common/Scene/InputBlock.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/UI/Hud/IWindowWidgets.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

using Core::Common::EventSystemContainer;

void WindowManager::Inject(Engine::Container::Injector& injector) {
    UIController<WindowModel>::Inject(injector);
    // The three services are optional: each is tested where it is used, and its part is skipped or
    // replaced when it is absent.
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    _widgets = injector.TryGet<IWindowWidgets>();
}

void WindowManager::Enqueue(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action,
                            const ModelPtr& model) {
    auto queue = _queue;
    if (!queue) {
        // No queue to wait on: the window opens at once rather than never.
        ShowInstant(model);
        // The action is dropped unused here, as the model has already been shown directly.
        return;
    }
    queue->Execute(WindowActionPriorities::WindowRuntimeDisplay, std::move(action));
}

Engine::Tasks::Task<> WindowManager::ShowInternal(ModelPtr model, ViewType viewType) {
    // Keeps the manager alive while the coroutine is suspended.
    auto self = std::static_pointer_cast<WindowManager>(shared_from_this());
    // Lowered however the show ends.
    Core::Common::InputBlock blocker(model);
    // The qualified name bypasses virtual dispatch; a plain call would come back to this override
    // without end.
    co_await self->UIController<WindowModel>::ShowInternal(model, viewType);
}

void WindowManager::Announce(const char* type, const ModelPtr& model, const ViewPtr& view) const {
    auto dispatcher = _dispatcher;
    // The view test also protects the typeid below, which throws std::bad_typeid for a
    // dereferenced null pointer.
    if (!dispatcher || !view) return;
    dispatcher->Dispatch(WindowEvent(type, std::type_index(typeid(*view)), model));
}

void WindowManager::ObserveInitiation(const ModelPtr& model, const ViewPtr& view) {
    // The widgets learn of the view before the event goes out, so its listeners run with the
    // window already observed.
    if (auto widgets = _widgets) widgets->OnWindowObserved(view);
    Announce(WindowEvent::SHOW_PREPARATION, model, view);
}

// Only the widgets are told; the end of an observation has no event of its own.
void WindowManager::ObserveCompletion(const ModelPtr&, const ViewPtr& view) {
    if (auto widgets = _widgets) widgets->OnWindowReleased(view);
}

void WindowManager::ShowInitiation(const ModelPtr& model, const ViewPtr& view) {
    Announce(WindowEvent::SHOW_INITIATION, model, view);
}

void WindowManager::ShowCompletion(const ModelPtr& model, const ViewPtr& view) {
    Announce(WindowEvent::SHOW_COMPLETION, model, view);
}

void WindowManager::HideInitiation(const ModelPtr& model, const ViewPtr& view) {
    Announce(WindowEvent::HIDE_INITIATION, model, view);
}

void WindowManager::HideCompletion(const ModelPtr& model, const ViewPtr& view) {
    Announce(WindowEvent::HIDE_COMPLETION, model, view);
}

}  // namespace Core::UI
