#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "Core/UI/Tooltips/TooltipPosition.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Engine::Scene {
class Transform;
}

namespace Core::UI {

// How a tooltip opens: beside which target, on which side, how large at most, and when it
// closes by itself. Two are equal when they name the same target and position.
struct TooltipParameters {
    static constexpr TooltipPosition DEFAULT_RELATIVE_POSITION = TooltipPosition::AutoVertical;
    static constexpr int DEFAULT_MAX_WIDTH = 1200;
    static constexpr int DEFAULT_MAX_HEIGHT = 0;
    static constexpr float DEFAULT_TIMEOUT = 3.f;

    // A transform converts into parameters with every default.
    TooltipParameters(std::shared_ptr<Engine::Scene::Transform> target,
                      TooltipPosition position = DEFAULT_RELATIVE_POSITION, int maxWidth = DEFAULT_MAX_WIDTH,
                      int maxHeight = DEFAULT_MAX_HEIGHT, std::optional<float> timeout = DEFAULT_TIMEOUT)
        : Target(std::move(target)),
          Position(position),
          MaxWidth(maxWidth),
          MaxHeight(maxHeight),
          Timeout(timeout) {}

    std::shared_ptr<Engine::Scene::Transform> Target;
    TooltipPosition Position;
    int MaxWidth;
    // 0: no limit.
    int MaxHeight;
    // Absent: the controller's 3 seconds.
    std::optional<float> Timeout;
    // Completing it closes the tooltip.
    std::shared_ptr<Engine::Tasks::CompletionSource<>> TimeoutCompletionSource =
        std::make_shared<Engine::Tasks::CompletionSource<>>();
    bool RemoveOnInput = true;
    bool RemoveOnWindow = true;
    // Placement recomputed every frame, for a moving target.
    bool UpdatePosition = false;

    friend bool operator==(const TooltipParameters& a, const TooltipParameters& b) {
        return a.Target == b.Target && a.Position == b.Position;
    }
    std::size_t Hash() const {
        return std::hash<const void*>()(Target.get()) ^ static_cast<std::size_t>(Position);
    }
};

}  // namespace Core::UI
