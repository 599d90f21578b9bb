#pragma once

#include <memory>

#include "Core/Interface/UI/IUIComponent.h"

namespace Core::UI {

// Where the window manager hands every window view when its observation starts (before the
// view is initialised) and when it ends, cancelled ends included. The HUD's widget
// manager stands behind it and takes the views that are widget controllers; without a
// binding windows set no widget states.
class IWindowWidgets {
public:
    virtual ~IWindowWidgets() = default;
    virtual void OnWindowObserved(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) = 0;
    virtual void OnWindowReleased(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) = 0;
};

}  // namespace Core::UI
