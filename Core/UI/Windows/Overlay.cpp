/*
 * Turns inject and reject events into calls on a module injector that is held weakly, so an event
 * that comes after the injector has gone does nothing. Destroying the view cancels the token each
 * injection was started with.
 */
#include "Core/UI/Windows/Overlay.h"

#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Windows/OverlayEvent.h"

namespace Core::UI {

void Overlay::DeclareHandlers(Core::Events::HandlerTable<Overlay>& t) {
    t.On(OverlayEvent::INJECT, &Overlay::OnInject).On(OverlayEvent::REJECT, &Overlay::OnReject);
}

void Overlay::OnInject(const OverlayEvent& event) {
    auto injector = _injector.lock();
    if (!injector || !event.Injection()) return;
    // Not awaited: the injector logs its own failures.
    injector->Inject(event.Injection(), _destroy->Token()).Forget();
}

void Overlay::OnReject(const OverlayEvent& event) {
    auto injector = _injector.lock();
    if (injector && event.Injection()) injector->Reject(event.Injection());
}

void Overlay::OnDestroy() {
    // Cancelled before the base class tears down, while the view is still whole.
    _destroy->Cancel();
    UIComponent<>::OnDestroy();
}

}  // namespace Core::UI
