/*
 * Registers a window's controller with the widget manager while it is enabled, and answers the
 * manager's calls by looking up each widget's id in its settings.
 */
#include "Core/UI/Hud/WidgetController.h"

#include "Core/UI/Hud/Widget.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

void WidgetController::Inject(Engine::Container::Injector& injector) {
    _widgetManager = injector.TryGet<WidgetManager>();
    // Makes up for an OnEnable that ran before there was a manager; the flag keeps a second
    // injection from registering twice.
    if (IsActiveAndEnabled() && !_registered) OnEnable();
}

void WidgetController::UpdateWidget(Widget& widget) {
    const auto id = widget.ID();
    for (const auto& settings : _settings) {
        if (settings && settings->ID() == id) {
            widget.UpdateState(settings->State(), false);
            return;
        }
    }
}

void WidgetController::OnEnable() {
    auto manager = _widgetManager;
    if (!manager) return;
    // Set before Register, whose updates may disable this very window; OnDisable must then see the
    // flag to unregister.
    _registered = true;
    manager->Register(SharedFromThis<WidgetController>());
}

void WidgetController::OnDisable() {
    auto manager = _widgetManager;
    if (!manager || !_registered) return;
    _registered = false;
    manager->Unregister(SharedFromThis<WidgetController>());
}

}  // namespace Core::UI
