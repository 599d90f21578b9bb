/*
 * Holds the sorting layer names as compile-time strings, singly and as an ordered array built from
 * the same constants.
 */
#pragma once

#include <array>
#include <string_view>

namespace Core::Interface::UI {

// The sorting layers, each named as itself; LAYERS lists them from back to front.
class UISortingLayer {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* Background = "Background";
    static constexpr const char* Middleground = "Middleground";
    static constexpr const char* Foreground = "Foreground";
    static constexpr const char* HUDUnderground = "HUDUnderground";
    static constexpr const char* HUD = "HUD";
    static constexpr const char* HUDForeground = "HUDForeground";
    static constexpr const char* UIUnderground = "UIUnderground";
    static constexpr const char* UI = "UI";
    static constexpr const char* UIForeground = "UIForeground";
    static constexpr const char* UIOverlay = "UIOverlay";

    // The index is the depth: Default is 0, UIOverlay 10. The size is written by hand: a twelfth
    // name does not compile until it is raised, while a removed name would leave an empty view at
    // the end.
    static constexpr std::array<std::string_view, 11> LAYERS{
        Default,       Background,    Middleground, Foreground,   HUDUnderground, HUD,
        HUDForeground, UIUnderground, UI,           UIForeground, UIOverlay};
};

}  // namespace Core::Interface::UI
