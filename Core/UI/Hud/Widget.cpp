#include "Core/UI/Hud/Widget.h"

#include "Core/UI/Hud/WidgetManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

void Widget::Inject(Engine::Container::Injector& injector) {
    _widgetManager = injector.TryGet<WidgetManager>();
    // Injected after it was enabled (a pooled view is injected inactive, a scene's widget may not be).
    if (IsActiveAndEnabled() && _registeredID.empty()) OnEnable();
}

void Widget::UpdateState(WidgetState state, bool instant) {
    if (state == _state) return;
    _state = state;
    if (Owner().ActiveInHierarchy()) OnUpdateState(instant);
}

void Widget::OnEnable() {
    auto manager = _widgetManager;
    if (!manager) return;
    _registeredID = ID();
    manager->Register(_registeredID, SharedFromThis<Widget>());
}

void Widget::OnDisable() {
    auto manager = _widgetManager;
    if (!manager || _registeredID.empty()) return;
    manager->Unregister(_registeredID, *this);
    _registeredID.clear();
}

}  // namespace Core::UI
