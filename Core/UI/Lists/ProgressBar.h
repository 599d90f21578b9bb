#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Scene {
class RectTransform;
}
namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

enum class ProgressBarDirection { Horizontal = 0, Vertical = 1 };
enum class ProgressBarMode { Duration = 0, Speed = 1 };

// A fill that grows or shrinks to a value, at once or animated on the frame loop. The fill
// element's size delta is its size; its parent's rectangle is the whole bar.
class ProgressBar : public Engine::Scene::Component {
public:
    using Progress = std::function<void(float value)>;

    static int FILL();

    void SetFill(std::shared_ptr<Engine::Scene::RectTransform> fill) { _fill = std::move(fill); }
    const std::shared_ptr<Engine::Scene::RectTransform>& Fill() const { return _fill; }
    void SetFillAnimator(std::shared_ptr<Engine::Animation::Animator> animator) {
        _fillAnimator = std::move(animator);
    }
    ProgressBarDirection Direction() const { return _direction; }
    void SetDirection(ProgressBarDirection direction) { _direction = direction; }
    ProgressBarMode Mode() const { return _mode; }
    void SetMode(ProgressBarMode mode) { _mode = mode; }
    float DefaultDuration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    // Value units per second in Speed mode.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    float Value() const { return _value; }
    // The value and the fill at once (the value is kept as given, the fill clamped).
    void UpdateValue(float value);
    Engine::Tasks::Task<> UpdateValue(float value, bool instantly, Progress progress = {},
                                      Engine::Tasks::CancellationToken token = {});
    // Animates linearly over `duration` (Duration mode) or at the bar's speed (Speed mode).
    // A cancellation is raised to the awaiter; the bar keeps the value reached.
    Engine::Tasks::Task<> UpdateValue(float value, float duration, bool instantly, Progress progress = {},
                                      Engine::Tasks::CancellationToken token = {});

    virtual void UpdateProgressFill(float fill);
    void ReactFill(bool status);

protected:
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

private:
    // The animation time of a change from the current value to `target`.
    float ChangeTime(float target, float duration) const;

    std::shared_ptr<Engine::Scene::RectTransform> _fill;
    std::shared_ptr<Engine::Animation::Animator> _fillAnimator;
    ProgressBarDirection _direction = ProgressBarDirection::Horizontal;
    float _value = 0.f;
    ProgressBarMode _mode = ProgressBarMode::Duration;
    float _duration = 0.5f;
    float _speed = 1.f;
};

}  // namespace Core::UI
