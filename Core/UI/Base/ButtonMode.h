#pragma once

namespace Core::UI {

// The states of the alert windows' button containers, passed by name ("Positive").
enum class ButtonMode { Positive = 0, Negative = 1, Disabled = 2 };

constexpr const char* ButtonModeName(ButtonMode mode) {
    switch (mode) {
        case ButtonMode::Positive:
            return "Positive";
        case ButtonMode::Negative:
            return "Negative";
        case ButtonMode::Disabled:
            return "Disabled";
    }
    return "";
}

}  // namespace Core::UI
