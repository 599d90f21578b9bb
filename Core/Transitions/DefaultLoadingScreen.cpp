/*
 * Closes and opens the hole in a veil over the screen, and keeps this view registered with the UI
 * manager from injection until its hide has completed. Showing turns the hole on and then runs
 * AnimateHole towards dark; hiding runs it the other way and then turns the hole off. Without a
 * hole both finish with no animation.
 */
#include "Core/Transitions/DefaultLoadingScreen.h"

#include "Core/Interface/UI/IUIManager.h"
#include "Core/Transitions/ScreenCanvas.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Transitions {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

void DefaultLoadingScreen::Inject(Engine::Container::Injector& injector) {
    _uiManager = injector.Get<Core::Interface::UI::IUIManager>();
    _cameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
    // A pooled screen wakes before its injection: the camera reaches its canvas here.
    if (auto canvas = Canvas()) ApplyScreenCanvas(*canvas, _cameraUI);
    _uiManager->Register(SharedFromThis<Core::UI::UIComponent<>>());
}

void DefaultLoadingScreen::OnAwake() {
    if (auto canvas = Canvas()) ApplyScreenCanvas(*canvas, _cameraUI);
    if (_hole) _hole->SetState(false);
}

Task<> DefaultLoadingScreen::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<DefaultLoadingScreen>();
    if (_hole) _hole->SetState(true);
    co_await AnimateHole(true, token);
}

// The hole is switched off after the animation, since doing it first would drop the veil at once
// instead of opening it.
Task<> DefaultLoadingScreen::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<DefaultLoadingScreen>();
    co_await AnimateHole(false, token);
    if (_hole) _hole->SetState(false);
}

Task<> DefaultLoadingScreen::HideCompletion(CancellationToken) {
    if (_uiManager) _uiManager->Unregister(SharedFromThis<Core::UI::UIComponent<>>());
    return Engine::Tasks::CompletedTask();
}

Task<> DefaultLoadingScreen::AnimateHole(bool dark, CancellationToken token) {
    // Holds the screen alive across the awaits; the local hole likewise keeps the tween's target
    // fixed if SetHole is called meanwhile.
    auto self = SharedFromThis<DefaultLoadingScreen>();
    auto hole = _hole;
    if (!hole) co_return;
    // Closing runs from 1 to 0: radius and smooth shrink while alpha, their complement, rises from
    // 0 to 1. At 0.25 the alpha is 0.75.
    const float from = dark ? 1.f : 0.f;
    const float to = 1.f - from;
    auto apply = [hole](float value) {
        hole->SetRadius(value);
        hole->SetSmooth(value);
        hole->SetAlpha(1.f - value);
    };
    // Sets the start values a frame before the tween begins, so the veil does not appear in its
    // previous state.
    apply(from);
    co_await Engine::Tasks::NextFrame(token);
    auto tween = Engine::Tween::Tweens::FromTo<float>(apply, from, to, Duration);
    co_await tween->AwaitCompletion(token);
    co_await Engine::Tasks::NextFrame(token);
    // Writes the exact end values; alpha takes from because that equals 1 - to.
    hole->SetRadius(to);
    hole->SetSmooth(to);
    hole->SetAlpha(from);
    co_await Engine::Tasks::NextFrame(token);
}

}  // namespace Core::Transitions
