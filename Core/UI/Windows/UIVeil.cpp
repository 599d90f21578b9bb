/*
 * Fades an image between its tint and another colour, and holds back the button's taps for a short
 * time after enabling. Show() and Hide() first kill the tween running on the image, then set the
 * colour or start a new fade through FadeTo(). The tap delay is a task cancelled through _delay
 * when the veil is enabled again, disabled or destroyed. Views are held weakly, so once the image
 * is gone a show or hide returns a completed task.
 */
#include "Core/UI/Windows/UIVeil.h"

#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Core::UI {

using SceneColor = Engine::Scene::Color;
using Engine::Tasks::Task;

void UIVeil::SetViews(const std::shared_ptr<Engine::UI::Button>& button,
                      const std::shared_ptr<Engine::UI::Image>& image) {
    _button = button;
    _image = image;
    if (image) {
        _color = image->GetColor();
        _colorTaken = true;
    }
    if (button) {
        // The weak capture keeps the button's listener from holding the veil alive; a tap after
        // the veil's destruction is dropped.
        std::weak_ptr<UIVeil> weak = SharedFromThis<UIVeil>();
        button->OnClick().AddListener([weak] {
            if (auto veil = weak.lock(); veil && Engine::Scene::IsAlive(veil)) veil->OnClickHandler();
        });
    }
}

void UIVeil::Awake() {
    // The tint SetViews() took is kept, since a Show() or Hide() before waking may have recoloured
    // the image.
    if (_colorTaken) return;
    if (auto image = _image.lock()) _color = image->GetColor();
}

void UIVeil::OnEnable() {
    auto button = _button.lock();
    if (!button) return;
    // A delay left from an earlier enable must not switch taps on before the new 0.4 seconds are
    // over.
    StopDelay();
    if (!_delayInteraction) {
        button->SetInteractable(true);
        return;
    }
    button->SetInteractable(false);
    _delay = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    EnableTapsLater(_delay->Token()).Forget();
}

void UIVeil::OnDisable() {
    StopDelay();
}

void UIVeil::OnDestroy() {
    StopDelay();
    if (auto image = _image.lock()) Engine::Tween::Tweens::Kill(image);
}

void UIVeil::StopDelay() {
    // Moving out empties _delay, so a second call, as from OnDisable() and then OnDestroy(), finds
    // nothing to do.
    if (auto delay = std::move(_delay)) {
        delay->Cancel();
        delay->Dispose();
    }
}

Task<> UIVeil::EnableTapsLater(Engine::Tasks::CancellationToken token) {
    std::weak_ptr<UIVeil> weak = SharedFromThis<UIVeil>();
    try {
        co_await Engine::Tasks::Delay(InteractionDelay, token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    // The veil may be gone after the wait, so it is reached through the weak pointer and not
    // through this.
    auto veil = weak.lock();
    if (!veil || !Engine::Scene::IsAlive(veil)) co_return;
    if (auto button = veil->_button.lock(); button && Engine::Scene::IsAlive(button))
        button->SetInteractable(true);
}

void UIVeil::OnClickHandler() {
    OnClick.Invoke();
}

Task<> UIVeil::Show(std::optional<SceneColor> from, bool instant) {
    auto image = _image.lock();
    if (!image) return Engine::Tasks::CompletedTask();
    Engine::Tween::Tweens::Kill(image);
    if (instant) {
        image->SetColor(_color);
        return Engine::Tasks::CompletedTask();
    }
    if (from) image->SetColor(*from);
    return FadeTo(_color, _showDuration);
}

Task<> UIVeil::Hide(std::optional<SceneColor> to, bool instant) {
    auto image = _image.lock();
    if (!image) return Engine::Tasks::CompletedTask();
    Engine::Tween::Tweens::Kill(image);
    const SceneColor end = to.value_or(SceneColor::Clear());
    if (instant) {
        image->SetColor(end);
        return Engine::Tasks::CompletedTask();
    }
    return FadeTo(end, _hideDuration);
}

Task<> UIVeil::FadeTo(SceneColor to, float duration) {
    auto image = _image.lock();
    if (!image) co_return;
    // Targeted at the image, so that the next show or hide stops it.
    auto tween = Engine::Tween::TweenShortcuts::Color(image, to, duration);
    // Dropped before the wait, or this coroutine would itself keep the image alive until the fade
    // ends.
    image.reset();
    co_await tween->AwaitCompletion();
}

}  // namespace Core::UI
