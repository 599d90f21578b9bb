/*
 * Scrolls a view until a target sits in the middle of the viewport, and measures how far a target
 * sticks out of it. Both take the target's bounds in the viewport's space and compare centres
 * along one axis. ScrollToCenter then converts that distance to a normalized position through
 * NormalizeScrollDistance and sets it at once or by a tween.
 */
#include "Core/UI/Lists/ScrollRectExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Core/Common/Scene/TransformExtensions.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"

namespace Core::UI {

using Core::Common::TransformExtensions;

Engine::Tasks::Task<> ScrollRectExtensions::ScrollToCenter(
    std::shared_ptr<Engine::UI::ScrollRect> scrollRect, std::shared_ptr<Engine::Scene::RectTransform> target,
    float duration, Engine::Tween::Ease ease, Engine::Tasks::CancellationToken token) {
    if (!Engine::Scene::IsAlive(scrollRect) || !Engine::Scene::IsAlive(target)) co_return;
    auto viewport = scrollRect->Viewport();
    if (!viewport) co_return;
    const auto rect = viewport->GetRect();
    const auto bounds = TransformExtensions::TransformBoundsTo(target.get(), *viewport);
    // Only one axis is scrolled: horizontal wins when both are enabled, and with neither there is
    // nothing to do.
    int axis = -1;
    if (scrollRect->Horizontal())
        axis = 0;
    else if (scrollRect->Vertical())
        axis = 1;
    if (axis < 0) co_return;

    const float centre = axis == 0 ? rect.x + rect.width / 2.f : rect.y + rect.height / 2.f;
    const float d = centre - bounds.center[axis];
    const float now =
        axis == 0 ? scrollRect->HorizontalNormalizedPosition() : scrollRect->VerticalNormalizedPosition();
    // With content 1000 wide in a viewport of 400, 600 is hidden. A target 150 right of the centre
    // gives d = -150, or -0.25, so a position of 0.5 becomes 0.75. The clamp means a target near
    // an end of the content may stop short of the middle.
    const float end = std::clamp(now - NormalizeScrollDistance(*scrollRect, axis, d), 0.f, 1.f);
    auto set = [scrollRect, axis](float value) {
        // The tween calls this on later frames, when the scroll view may already be destroyed.
        if (!Engine::Scene::IsAlive(scrollRect)) return;
        if (axis == 0)
            scrollRect->SetHorizontalNormalizedPosition(value);
        else
            scrollRect->SetVerticalNormalizedPosition(value);
    };
    if (duration <= 0.f) {
        set(end);
        co_return;
    }
    auto tween = Engine::Tween::Tweens::To([now] { return now; }, set, end, duration);
    tween->SetEase(ease);
    co_await tween->AwaitCompletion(token);
}

float ScrollRectExtensions::NormalizeScrollDistance(const Engine::UI::ScrollRect& scrollRect, int axis,
                                                    float distance) {
    if (axis < 0 || axis > 2) throw std::out_of_range("Index was out of range: axis " + std::to_string(axis));
    auto viewport = scrollRect.Viewport();
    if (!viewport) return 0.f;
    const auto content = scrollRect.Content();
    const auto bounds = TransformExtensions::TransformBoundsTo(content.get(), *viewport);
    const auto size = viewport->GetRect().Size();
    // Axis 2 is accepted, but a rectangle has no depth, so its view size counts as 0.
    const float viewSize = axis == 2 ? 0.f : size[axis];
    const float hidden = bounds.Size()[axis] - viewSize;
    // Nothing hidden: the content cannot scroll, so no distance moves it.
    if (!(hidden > 0.f)) return 0.f;
    return distance / hidden;
}

float ScrollRectExtensions::TestViewport(const Engine::UI::ScrollRect& scrollRect,
                                         const Engine::Scene::RectTransform& target) {
    auto viewport = scrollRect.Viewport();
    if (!viewport) return 0.f;
    const auto rect = viewport->GetRect();
    const auto bounds = TransformExtensions::TransformBoundsTo(&target, *viewport);
    // Vertical is the fallback here, even when neither direction is enabled.
    const int axis = scrollRect.Horizontal() ? 0 : 1;
    const float half = (axis == 0 ? rect.width : rect.height) / 2.f;
    const float centre = axis == 0 ? rect.x + half : rect.y + half;
    const float d = centre - bounds.center[axis];
    const float room = half - bounds.extents[axis];
    // Room is how far the centres may differ with the target still inside. With half 200 and
    // extent 50 it is 150: a target 180 to the right has d = -180 and gives -30, the part past the
    // edge with d's sign.
    if (std::abs(d) < room) return 0.f;
    return d > 0.f ? d - room : d + room;
}

}  // namespace Core::UI
