#pragma once

namespace Core::UI {

// How a HUD widget presents itself under what is open above it.
enum class WidgetState {
    Hidden = 0,
    BackgroundFull = 1,
    BackgroundPart = 2,
    ForegroundFull = 3,
    ForegroundPart = 4,
    Highlight = 5,
};

}  // namespace Core::UI
