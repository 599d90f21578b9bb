/*
 * Show and Hide are coroutines that share one cancellation source: both begin in Restart, which
 * cancels the previous run and hands the new one its own token. The default phases finish at once,
 * so a view without overrides just switches on or off.
 */
#include "Core/Transitions/UIComponent.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Core::Transitions {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

Task<> UIComponent::Show(CancellationToken token) {
    // Held in the coroutine frame, so the view outlives its suspensions even if its last outside
    // owner lets go.
    auto self = SharedFromThis<UIComponent>();
    auto phase = Restart(token);
    co_await ShowInitiation(phase);
    GetGameObject()->SetActive(true);
    co_await ShowCompletion(phase);
}

Task<> UIComponent::Hide(CancellationToken token) {
    auto self = SharedFromThis<UIComponent>();
    auto phase = Restart(token);
    co_await HideInitiation(phase);
    GetGameObject()->SetActive(false);
    co_await HideCompletion(phase);
}

CancellationToken UIComponent::Restart(const CancellationToken& token) {
    // Moving the pointer out empties _phase before Cancel runs, and running keeps the old source
    // alive through that call.
    if (auto running = std::move(_phase)) running->Cancel();
    // Linked to the caller's token, so the caller can cancel this run as well as a newer Show or
    // Hide.
    _phase = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(token, CancellationToken());
    return _phase->Token();
}

std::shared_ptr<Engine::UI::Canvas> UIComponent::Canvas() const {
    return GetComponent<Engine::UI::Canvas>();
}

void UIComponent::Awake() {
    auto object = GetGameObject();
    object->GetOrAddComponent<Engine::UI::Canvas>();
    object->GetOrAddComponent<Engine::UI::CanvasGroup>();
    OnAwake();
}

// The phases take the token by value: overrides are coroutines that keep it.
// NOLINTBEGIN(performance-unnecessary-value-param)
Task<> UIComponent::ShowInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent::ShowCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent::HideInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent::HideCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace Core::Transitions
