/*
 * Puts one time gate before both pointer clicks and submits, so an accepted one of either kind
 * blocks the other.
 */
#include "Core/UI/Base/ClickTimeoutButton.h"

#include "Engine/Runtime/Time.h"

namespace Core::UI {

void ClickTimeoutButton::OnPointerClick(Engine::UI::PointerEventData& data) {
    if (TryHandleClick()) Button::OnPointerClick(data);
}

void ClickTimeoutButton::OnSubmit() {
    if (TryHandleClick()) Button::OnSubmit();
}

bool ClickTimeoutButton::TryHandleClick() {
    const double now = Engine::Runtime::Time::RealtimeSinceStartup();
    // Refused clicks do not extend the wait. Accepted at 10.0, a click at 10.5 is still refused
    // and one at 10.6 passes.
    if (now <= _nextClickTime) return false;
    _nextClickTime = now + CLICK_TIMEOUT;
    return true;
}

}  // namespace Core::UI
