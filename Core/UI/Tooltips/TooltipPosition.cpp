/*
 * Settles an automatic tooltip position into one of four fixed sides and returns a fixed one as it
 * is.
 */
#include "Core/UI/Tooltips/TooltipPosition.h"

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentException.h"

namespace Core::UI {

TooltipPosition ResolveTooltipSide(TooltipPosition position, Engine::Scene::Vec2 viewport) {
    switch (position) {
        case TooltipPosition::Auto:
            // Both bounds are strict, so x = 0.2 already counts as the edge. At (0.1, 0.9) the
            // height is ignored and 0.1 > 0.5 fails, giving Right; at (0.5, 0.9) the result is
            // Below.
            if (viewport.x > 0.2f && viewport.x < 0.8f)
                return viewport.y > 0.5f ? TooltipPosition::Below : TooltipPosition::Above;
            return viewport.x > 0.5f ? TooltipPosition::Left : TooltipPosition::Right;
        case TooltipPosition::AutoHorizontal:
            return viewport.x > 0.5f ? TooltipPosition::Left : TooltipPosition::Right;
        case TooltipPosition::AutoVertical:
            return viewport.y > 0.5f ? TooltipPosition::Below : TooltipPosition::Above;
        case TooltipPosition::Above:
        case TooltipPosition::Below:
        case TooltipPosition::Left:
        case TooltipPosition::Right:
            return position;
    }
    // Reached only by a number cast to the enum, since the switch handles each named value.
    throw Core::Common::ArgumentException(fmt::format("Unexpected position: {0}", static_cast<int>(position)),
                                          "position");
}

}  // namespace Core::UI
