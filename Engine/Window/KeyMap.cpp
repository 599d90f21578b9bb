/*
 * Translates SDL keycodes, which follow the keyboard layout rather than physical position, into
 * the engine's Key values: letters, digits and F1 to F12 by offset within a range, the rest
 * through a switch.
 */
#include "Engine/Window/KeyMap.h"

#include <SDL.h>

namespace Engine::Window {

using Engine::Input::Key;

Key MapKey(int code) {
    // The offset carries over, so SDLK_c, two past SDLK_a, becomes Key::A + 2; this holds only
    // while Key lists its letters consecutively in alphabetical order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    // F13 and above fall outside this range and end as Key::None.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_LGUI:
            return Key::LeftCommand;
        case SDLK_RGUI:
            return Key::RightCommand;
        case SDLK_ESCAPE:
        // Android's Back button arrives as this code, so it acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        // Both Enter keys give one value, so callers can't tell them apart.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        // Keypad digits also land here, since their codes differ from SDLK_0 to SDLK_9.
        default:
            return Key::None;
    }
}

}  // namespace Engine::Window
