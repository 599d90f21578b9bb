/*
 * Takes a window through creation, show and hide by acting on its parts, its veil and the
 * back-button stack. ShowInitiation puts the window on the stack and returns a registration that
 * HideCompletion later needs; ShowCompletion and HideInitiation are coroutines that play the
 * animation between those two. The optional parts (veil, close control, root, animator) are each
 * tested before use, so a window without them still goes through every step. A cancelled token
 * leaves the animated steps by exception.
 */
#include "Core/UI/Windows/WindowBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Core/Common/Scene/InputBlock.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/UIBase.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Core/UI/Windows/UIVeilManager.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Core::Common::EventSystemContainer;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// The group is tested for life as well as for null, since a shared pointer can still hold an
// object the scene has destroyed.
void SetInteractable(const std::shared_ptr<UIBase>& window, bool on) {
    if (!Engine::Scene::IsAlive(window)) return;
    if (auto group = window->CanvasGroup(); group && Engine::Scene::IsAlive(group))
        group->SetInteractable(on);
}

// Goes through the manager when there is one, otherwise drives the veil directly. The veil must
// not be null; both callers test it first.
Task<> VeilStep(const std::shared_ptr<UIVeilManager>& veils, const std::shared_ptr<UIVeil>& veil, bool show,
                bool instant) {
    if (veils) return show ? veils->Show(veil, instant) : veils->Hide(veil, instant);
    return show ? veil->Show(std::nullopt, instant) : veil->Hide(std::nullopt, instant);
}

}  // namespace

void WindowBehaviour::Awake(const UIContainer& parts, const std::function<void()>& onVeilClick,
                            const std::function<void()>& onCloseClick) {
    // The veil's handler is added beside others, while the close control's is assigned and so
    // replaces an earlier one.
    if (auto veil = parts.Veil()) veil->OnClick.Add(onVeilClick);
    if (auto close = parts.Close()) close->OnClick = onCloseClick;
    if (auto root = parts.Root()) root->SetLocalScale({0.f, 0.f, 0.f});
}

Engine::Tasks::CancellationTokenRegistration WindowBehaviour::ShowInitiation(
    const std::shared_ptr<Listener>& window, const CancellationToken& modelToken) {
    if (auto events = EventSystemContainer::Instance()) events->RegisterBackButtonListener(window);
    // Weak: the model's token must not keep the view alive. Every entry goes, as the window
    // has ended; runs at once when the model already has.
    return modelToken.Register([weak = std::weak_ptr<Listener>(window)] {
        auto listener = weak.lock();
        auto events = EventSystemContainer::Instance();
        if (!listener || !events) return;
        const auto& entries = events->Listeners();
        // The search starts afresh after each removal because the list has changed: a window
        // registered twice takes two passes.
        while (std::find(entries.begin(), entries.end(), listener) != entries.end())
            events->UnregisterBackButtonListener(listener);
    });
}

// The pointers are taken by value so that the coroutine keeps them alive while it is suspended.
Task<> WindowBehaviour::ShowCompletion(std::shared_ptr<UIBase> window, std::shared_ptr<UIContainer> parts,
                                       std::shared_ptr<UIVeilManager> veils, CancellationToken token) {
    auto animator = parts ? parts->Animator() : nullptr;
    if (parts)
        if (auto root = parts->Root()) root->SetLocalScale({1.f, 1.f, 1.f});
    Core::Common::InputBlock blocker(window);
    SetInteractable(window, false);
    // The veil is not awaited, so it moves alongside the animator and its length does not delay
    // the step.
    if (auto veil = parts ? parts->Veil() : nullptr)
        VeilStep(veils, veil, true, animator == nullptr).Forget();
    if (animator) {
        co_await animator->Show(token);
        // Covers an animator that returns normally after a cancellation: the throw skips the last
        // line, so the window stays non-interactable.
        token.ThrowIfCancellationRequested();
    }
    SetInteractable(window, true);
}

Task<> WindowBehaviour::HideInitiation(std::shared_ptr<UIBase> window, std::shared_ptr<UIContainer> parts,
                                       std::shared_ptr<UIVeilManager> veils, CancellationToken token) {
    auto animator = parts ? parts->Animator() : nullptr;
    Core::Common::InputBlock blocker(window);
    // Nothing here turns this back on; the next ShowCompletion does, once its animation has ended.
    SetInteractable(window, false);
    if (auto veil = parts ? parts->Veil() : nullptr)
        VeilStep(veils, veil, false, animator == nullptr).Forget();
    if (animator) {
        co_await animator->Hide(token);
        token.ThrowIfCancellationRequested();
    }
}

void WindowBehaviour::HideCompletion(const std::shared_ptr<Listener>& window,
                                     Engine::Tasks::CancellationTokenRegistration& modelWatch) {
    // A watch left in place would, on a later cancellation, remove every entry of this window,
    // including one from a newer show.
    modelWatch.Dispose();
    if (auto events = EventSystemContainer::Instance()) events->UnregisterBackButtonListener(window);
}

}  // namespace Core::UI
