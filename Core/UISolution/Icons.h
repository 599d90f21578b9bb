/*
 * Gives each icon's style class a constant, so that a mistyped name fails to compile instead of
 * quietly matching no style rule.
 */
#pragma once

// Icon classes: one on a button shows that icon (the style sheet draws it).
namespace Core::UISolution::Icons {
// The text is the link to the style sheet: changing a string here still compiles, but its icon is
// lost until the rule's selector changes with it.
inline constexpr const char* CROSS = "cross-icon";
inline constexpr const char* PLUS = "plus-icon";
inline constexpr const char* MINUS = "minus-icon";
inline constexpr const char* ARROW_LEFT = "arrow-left-icon";
inline constexpr const char* ARROW_RIGHT = "arrow-right-icon";
inline constexpr const char* ARROW_UP = "arrow-up-icon";
inline constexpr const char* ARROW_DOWN = "arrow-down-icon";
inline constexpr const char* REMOVE = "remove-icon";
inline constexpr const char* MENU = "menu-icon";
inline constexpr const char* SAVE = "save-icon";
inline constexpr const char* UPDATE = "update-icon";
inline constexpr const char* EDIT = "edit-icon";
inline constexpr const char* GRID = "grid-icon";
inline constexpr const char* MIRROR = "mirror-icon";
inline constexpr const char* SELECT_ALL = "select-all-icon";
inline constexpr const char* SELECT_RECT = "select-rect-icon";
inline constexpr const char* SELECT_CIRCLE = "select-circle-icon";
// To switch a button from PLAY to PAUSE, remove the old class as well; adding a class leaves those
// already there.
inline constexpr const char* PLAY = "play-icon";
inline constexpr const char* STOP = "stop-icon";
inline constexpr const char* PAUSE = "pause-icon";
inline constexpr const char* BRUSH = "brush-icon";
inline constexpr const char* MARKER = "marker-icon";
inline constexpr const char* ERASER = "eraser-icon";
inline constexpr const char* PAINT = "paint-icon";
inline constexpr const char* SETTINGS = "settings-icon";
// The class is not always the constant's name in lower case: LIST, SHOP and LOOP_OFF differ, so
// search the style sheet for the string.
inline constexpr const char* LIST = "view-list-icon";
inline constexpr const char* ROTATE = "rotate-icon";
inline constexpr const char* FLIP = "flip-icon";
inline constexpr const char* BLOCKS = "blocks-icon";
inline constexpr const char* SHOP = "shopping-cart-icon";
inline constexpr const char* LOOP = "loop-icon";
inline constexpr const char* LOOP_OFF = "loop-disabled-icon";
}  // namespace Core::UISolution::Icons
