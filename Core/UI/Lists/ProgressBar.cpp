/*
 * Sizes a bar's fill from a value, in one step or over several frames. The animated form works out
 * a total time, then on each frame interpolates from the starting value, stores the result and
 * resizes the fill. The animator's flag goes up before that loop and down once it reaches its end.
 * A change of the bar's own dimensions applies the stored value again.
 */
#include "Core/UI/Lists/ProgressBar.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::UI {

int ProgressBar::FILL() {
    static const int id = Engine::Animation::Animator::StringToHash("Fill");
    return id;
}

void ProgressBar::UpdateValue(float value) {
    _value = value;
    UpdateProgressFill(value);
}

Engine::Tasks::Task<> ProgressBar::UpdateValue(float value, bool instantly, Progress progress,
                                               Engine::Tasks::CancellationToken token) {
    return UpdateValue(value, _duration, instantly, std::move(progress), std::move(token));
}

float ProgressBar::ChangeTime(float target, float duration) const {
    if (_mode == ProgressBarMode::Duration) return duration;
    // A speed that is not positive would divide by zero or run backwards: such a bar moves
    // at once instead.
    if (!(_speed > 0.f)) {
        Engine::Log::Warning(
            fmt::format("[ProgressBar] Speed {} is not positive, the value is set at once", _speed));
        return 0.f;
    }
    // Going from 2 to 5 at speed 1.5 takes 3 / 1.5 = 2 seconds; the direction does not matter.
    return std::fabs(_value - target) / _speed;
}

Engine::Tasks::Task<> ProgressBar::UpdateValue(float value, float duration, bool instantly, Progress progress,
                                               Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<ProgressBar>();
    if (instantly) {
        self->UpdateValue(value);
        co_return;
    }
    self->ReactFill(true);
    const float total = self->ChangeTime(value, duration);
    // Written as a negation so that a NaN time also ends here instead of entering the loop.
    if (!(total > 0.f)) {
        self->UpdateValue(value);
        self->ReactFill(false);
        co_return;
    }
    // Kept apart because _value is overwritten on each pass, while the interpolation needs the
    // fixed starting point.
    const float start = self->_value;
    float left = total;
    while (left > 0.f) {
        // Tested on each pass, since the fill can be destroyed while a frame is awaited.
        if (!Engine::Scene::IsAlive(self->_fill.get())) co_return;
        token.ThrowIfCancellationRequested();
        left -= Engine::Runtime::Time::DeltaTime();
        // Float steps leave residues (0.3 - 3 x 0.1 is not 0): a microsecond is the end.
        if (left < 1e-6f) left = 0.f;
        // With a total of 0.5 and a first step of 0.1, left is 0.4 and t is 0.2, so a change from
        // 0 to 10 shows 2. At the end left is 0 and t is exactly 1.
        const float t = Engine::Scene::Mathf::Clamp01(1.f - left / total);
        self->_value = start + (value - start) * t;
        self->UpdateProgressFill(self->_value);
        if (progress) progress(self->_value);
        // Leaves before the await, so the finished bar does not wait one more frame.
        if (left <= 0.f) break;
        co_await Engine::Tasks::NextFrame();
    }
    self->ReactFill(false);
}

void ProgressBar::UpdateProgressFill(float fill) {
    if (!Engine::Scene::IsAlive(_fill.get())) return;
    fill = Engine::Scene::Mathf::Clamp01(fill);
    const auto parent = _fill->ParentRect();
    auto size = _fill->SizeDelta();
    // Only the chosen axis changes: a fill of 0.25 in a parent 200 wide gives a width of 50 and
    // keeps the height.
    if (_direction == ProgressBarDirection::Horizontal)
        size.x = fill * parent.width;
    else
        size.y = fill * parent.height;
    _fill->SetSizeDelta(size);
}

void ProgressBar::ReactFill(bool status) {
    if (Engine::Scene::IsAlive(_fillAnimator.get())) _fillAnimator->SetBool(FILL(), status);
}

void ProgressBar::OnRectTransformDimensionsChange() {
    UpdateProgressFill(_value);
}

void ProgressBar::OnDestroy() {
    // The fill and its animator sit in this object's tree, which holds this bar: let go.
    _fill.reset();
    _fillAnimator.reset();
}

}  // namespace Core::UI
