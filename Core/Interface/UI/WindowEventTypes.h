#pragma once

namespace Core::Interface::UI {

// The event types of a window's phases, for listeners that know windows only by their
// lifecycle (the dispatched event carries the window's model as "Model").
struct WindowEventTypes {
    static constexpr const char* SHOW_PREPARATION = "WindowEvent.SHOW_PREPARATION";
    static constexpr const char* SHOW_INITIATION = "WindowEvent.SHOW_INITIATION";
    static constexpr const char* SHOW_COMPLETION = "WindowEvent.SHOW_COMPLETION";
    static constexpr const char* HIDE_INITIATION = "WindowEvent.HIDE_INITIATION";
    static constexpr const char* HIDE_COMPLETION = "WindowEvent.HIDE_COMPLETION";
};

}  // namespace Core::Interface::UI
