/*
 * Keeps an on/off value and the enabled state of a checkmark in step; clicks and submits pass
 * through Flip, which drops them while the toggle is inactive or not interactable.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // The value is stored before the signal fires, so a listener reading IsOn sees the new one.
    SetIsOnWithoutNotify(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(const std::shared_ptr<Graphic>& checkmark) {
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}
void Toggle::OnSubmit() {
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ShowCheckmark() {
    if (auto checkmark = _checkmark.lock(); Engine::Scene::IsAlive(checkmark)) checkmark->SetEnabled(_isOn);
}

}  // namespace Engine::UI
