#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Text;
}
namespace Engine::Tween {
class Tween;
}
namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

// A number label that counts up or down to a new value over a tween.
class BurstAnimator : public Engine::Scene::Component {
public:
    void SetText(std::shared_ptr<Engine::UI::Text> text) { _text = std::move(text); }
    // With a module, the number is parameter {0} of its text instead.
    void SetLocalizationModule(std::shared_ptr<Core::Localization::LocalizationModule> module) {
        _localizationModule = std::move(module);
    }
    // Digit groups of three separated by a space ("1 500").
    void SetUseNumberGroups(bool use) { _useNumberGroups = use; }

    // Counts from the number shown to `value` over `duration` seconds; at once when the
    // duration is not positive.
    void Animate(int value, float duration);
    // Kills the count where it is.
    void Stop();
    // Seconds left of the running count; 0 when none runs.
    float Remains() const;
    bool UseText() const;
    int Current() const { return _current; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();

    bool _useNumberGroups = false;
    std::shared_ptr<Engine::UI::Text> _text;
    std::shared_ptr<Core::Localization::LocalizationModule> _localizationModule;
    int _current = 0;
    std::shared_ptr<Engine::Tween::Tween> _tweener;
};

}  // namespace Core::UI
