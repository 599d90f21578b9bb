#pragma once

#include <memory>
#include <optional>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Core::UI {

// The tinted full-screen image behind a view: it fades in and out, swallows the taps behind
// it and reports a tap on itself through OnClick. The image's colour at creation is the
// tint. Each enable ignores taps for InteractionDelay seconds of scaled time (unless
// DelayInteraction is off), so the tap that opened a window cannot close it. A show or hide
// stops the running one: the latest call wins. Main thread only.
class UIVeil : public Engine::Scene::Component {
public:
    static constexpr float InteractionDelay = 0.4f;

    // Held weakly: both live in the veil's own tree. The button's clicks reach OnClickHandler.
    void SetViews(const std::shared_ptr<Engine::UI::Button>& button,
                  const std::shared_ptr<Engine::UI::Image>& image);
    std::shared_ptr<Engine::UI::Button> Button() const { return _button.lock(); }
    std::shared_ptr<Engine::UI::Image> Image() const { return _image.lock(); }

    Engine::Scene::Color Color() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }
    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    float HideDuration() const { return _hideDuration; }
    void SetHideDuration(float seconds) { _hideDuration = seconds; }
    bool DelayInteraction() const { return _delayInteraction; }
    void SetDelayInteraction(bool delay) { _delayInteraction = delay; }

    // Instant sets the tint at once (a start colour is then ignored); otherwise the image
    // starts at `from` when given and fades to the tint over ShowDuration.
    Engine::Tasks::Task<> Show(std::optional<Engine::Scene::Color> from = std::nullopt, bool instant = false);
    // Fades to `to`, transparent black unless given, over HideDuration (or at once).
    Engine::Tasks::Task<> Hide(std::optional<Engine::Scene::Color> to = std::nullopt, bool instant = false);

    void OnClickHandler();
    Engine::Runtime::Signal<> OnClick;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tasks::Task<> FadeTo(Engine::Scene::Color to, float duration);
    Engine::Tasks::Task<> EnableTapsLater(Engine::Tasks::CancellationToken token);
    void StopDelay();

    std::weak_ptr<Engine::UI::Button> _button;
    std::weak_ptr<Engine::UI::Image> _image;
    Engine::Scene::Color _color = Engine::Scene::Color::Black();
    float _showDuration = 0.15f;
    float _hideDuration = 0.15f;
    bool _delayInteraction = true;
    bool _colorTaken = false;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _delay;
};

}  // namespace Core::UI
