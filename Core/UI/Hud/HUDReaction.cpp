/*
 * Maps the HUD phases to animator triggers through a static handler table, with one handler per
 * event type.
 */
#include "Core/UI/Hud/HUDReaction.h"

#include "Core/UI/Hud/HUDEvent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

void HUDReaction::DeclareHandlers(Core::Events::HandlerTable<HUDReaction>& t) {
    t.On(HUDEvent::SHOW_INITIATION, &HUDReaction::OnShowInitiation)
        .On(HUDEvent::SHOW_COMPLETION, &HUDReaction::OnShowCompletion)
        .On(HUDEvent::HIDE_INITIATION, &HUDReaction::OnHideInitiation)
        .On(HUDEvent::HIDE_COMPLETION, &HUDReaction::OnHideCompletion);
}

// Liveness is tested first, before the owner is touched. IsListenerKilled is the negation of this,
// so disabling the component also counts as killed.
bool HUDReaction::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Enabled() && Owner().ActiveInHierarchy();
}

void HUDReaction::Fire(const std::string& trigger) const {
    // An unnamed trigger means that the phase is ignored.
    if (trigger.empty()) return;
    if (auto animator = _animator.lock()) animator->SetTrigger(trigger);
}

}  // namespace Core::UI
