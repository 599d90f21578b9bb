/*
 * Picks out the window views that are also widget controllers, registering them when observed and
 * unregistering them when released; other views are ignored.
 */
#include "Core/UI/Hud/WindowWidgets.h"

#include "Core/UI/Hud/IWidgetController.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

void WindowWidgets::Inject(Engine::Container::Injector& injector) {
    // May stay null when the container has no manager; both handlers test for that and then do
    // nothing.
    _widgetManager = injector.TryGet<WidgetManager>();
}

void WindowWidgets::OnWindowObserved(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) {
    auto controller = std::dynamic_pointer_cast<IWidgetController>(view);
    if (auto manager = _widgetManager; manager && controller) manager->Register(controller);
}

void WindowWidgets::OnWindowReleased(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) {
    auto controller = std::dynamic_pointer_cast<IWidgetController>(view);
    if (auto manager = _widgetManager; manager && controller) manager->Unregister(controller);
}

}  // namespace Core::UI
