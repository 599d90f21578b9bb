/*
 * Plays a widget's appear and hide states by name hash, and does nothing once the animator is gone
 * or while locked.
 */
#include "Core/UI/Hud/WidgetModuleLook.h"

#include "Engine/Animation/Animator.h"

namespace Core::UI {

const int WidgetModuleLook::AppearState = Engine::Animation::Animator::StringToHash("HUD_Appear");
const int WidgetModuleLook::HideState = Engine::Animation::Animator::StringToHash("HUD_Hide");
const int WidgetModuleLook::LockedParameter = Engine::Animation::Animator::StringToHash("Locked");

void WidgetModuleLook::SetLock(bool status) {
    // Stored even without an animator, since Appear and Hide test this field and not the
    // animator's bool.
    _lock = status;
    if (auto animator = _animator.lock()) animator->SetBool(LockedParameter, status);
}

void WidgetModuleLook::Appear() const {
    if (_lock) return;
    if (auto animator = _animator.lock()) animator->Play(AppearState);
}

void WidgetModuleLook::Hide() const {
    if (_lock) return;
    if (auto animator = _animator.lock()) animator->Play(HideState);
}

}  // namespace Core::UI
