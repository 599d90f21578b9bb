/*
 * Plays a widget's appear and hide animations, on enabling and on the HUD's hide event, unless a
 * lock holds it as it is.
 */
#include "Core/UI/WidgetModule.h"

#include "Core/UI/HUDEvent.h"
#include "Engine/Animation/Animator.h"

namespace Core::UI {

// Hashed once at start-up; the strings have to match the state and parameter names in the widget's
// animator.
const int WidgetModule::AppearState = Engine::Animation::Animator::StringToHash("HUD_Appear");
const int WidgetModule::HideState = Engine::Animation::Animator::StringToHash("HUD_Hide");
const int WidgetModule::LockedParameter = Engine::Animation::Animator::StringToHash("Locked");

void WidgetModule::DeclareHandlers(Core::Events::HandlerTable<WidgetModule>& t) {
    t.On(HUDEvent::HIDE_INITIATION, &WidgetModule::OnHUDHideInitiation);
}

void WidgetModule::SetLock(bool status) {
    // The lock is stored even when there is no animator, since the handlers below test this field.
    // Unlocking replays nothing that was skipped.
    _lock = status;
    if (auto animator = _animator.lock()) animator->SetBool(LockedParameter, status);
}

void WidgetModule::OnHUDHideInitiation() {
    if (_lock) return;
    if (auto animator = _animator.lock()) animator->Play(HideState);
}

void WidgetModule::OnEnable() {
    if (_lock) return;
    if (auto animator = _animator.lock()) animator->Play(AppearState);
}

}  // namespace Core::UI
