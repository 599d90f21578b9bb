#pragma once

namespace Core::UI {

class Widget;

// Gives widgets their states while it is registered (a window or a component on one).
class IWidgetController {
public:
    virtual ~IWidgetController() = default;
    virtual void UpdateWidget(Widget& widget) = 0;
};

}  // namespace Core::UI
