#pragma once

// The style classes of the window kit's button looks.
namespace Core::UISolution::ButtonStyle {
inline constexpr const char* DEFAULT = "button-secondary";
inline constexpr const char* PRIMARY = "button-primary";
inline constexpr const char* SUCCESS = "button-success";
inline constexpr const char* DANGER = "button-danger";
}  // namespace Core::UISolution::ButtonStyle
