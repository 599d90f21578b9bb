#pragma once

#include <memory>

#include "Core/UI/Hud/IWindowWidgets.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {

class WidgetManager;

// Hands the window views that are widget controllers to the widget manager while the window
// manager observes them, so that their widget settings hold exactly while they are open.
class WindowWidgets final : public IWindowWidgets, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void OnWindowObserved(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override;
    void OnWindowReleased(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override;

private:
    std::shared_ptr<WidgetManager> _widgetManager;
};

}  // namespace Core::UI
