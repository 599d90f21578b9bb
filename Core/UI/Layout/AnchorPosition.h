#pragma once

namespace Core::UI {

// A point on the screen's frame: its corners, edge centres and middle.
enum class AnchorPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace Core::UI
