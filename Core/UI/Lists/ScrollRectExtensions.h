#pragma once

#include <memory>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"

namespace Engine::Scene {
class RectTransform;
}
namespace Engine::UI {
class ScrollRect;
}

namespace Core::UI {

// Helpers on ordinary scroll views: centre a child, turn content units into normalized
// scroll, and measure how far a child sticks out of the viewport.
class ScrollRectExtensions {
public:
    ScrollRectExtensions() = delete;

    // Scrolls so that the target's centre sits at the viewport's centre, as far as the
    // content allows; at once for a duration of 0 or less, else tweened. Cancelling kills
    // the tween and fails the task with the cancellation.
    static Engine::Tasks::Task<> ScrollToCenter(std::shared_ptr<Engine::UI::ScrollRect> scrollRect,
                                                std::shared_ptr<Engine::Scene::RectTransform> target,
                                                float duration, Engine::Tween::Ease ease,
                                                Engine::Tasks::CancellationToken token = {});

    // A distance along an axis (0 x, 1 y, 2 depth) as a change of normalized position: the
    // distance over the part of the content hidden outside the viewport. Content no larger
    // than the viewport hides nothing and cannot scroll: 0. Throws std::out_of_range for
    // any other axis.
    static float NormalizeScrollDistance(const Engine::UI::ScrollRect& scrollRect, int axis, float distance);

    // The signed distance by which the target sticks out of the viewport along the scroll
    // axis (x when horizontal, else y); 0 inside.
    static float TestViewport(const Engine::UI::ScrollRect& scrollRect,
                              const Engine::Scene::RectTransform& target);
};

}  // namespace Core::UI
