/*
 * Pointer clicks and submits share one press path, silent while inactive or not interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace Engine::UI
