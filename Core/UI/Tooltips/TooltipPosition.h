#pragma once

#include "Engine/Scene/Math.h"

namespace Core::UI {

// Where a tooltip opens beside its target; the automatic ones choose by the target's place
// on the screen.
enum class TooltipPosition {
    Auto = 0,
    AutoHorizontal = 1,
    AutoVertical = 2,
    Above = 3,
    Below = 4,
    Left = 5,
    Right = 6,
};

// The side for a target at that viewport point (0..1 across the view): Auto opens vertically
// in the middle band (0.2 < x < 0.8), else towards the wider side. Throws ArgumentException
// "Unexpected position: {0}" for a value outside the enumeration.
TooltipPosition ResolveTooltipSide(TooltipPosition position, Engine::Scene::Vec2 viewport);

}  // namespace Core::UI
