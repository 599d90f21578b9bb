#pragma once

#include <string_view>

namespace Core::Interface::UI {

// The UI layers; each value is the engine layer of that layer's canvas object, so a canvas is
// found by its object's layer. None puts a view under no canvas.
enum class UILayer { None = -1, Gameplay = 3, UI = 5, Overlay = 10 };

inline std::string_view UILayerName(UILayer layer) {
    switch (layer) {
        case UILayer::None:
            return "None";
        case UILayer::Gameplay:
            return "Gameplay";
        case UILayer::UI:
            return "UI";
        case UILayer::Overlay:
            return "Overlay";
    }
    return "Unknown";
}

}  // namespace Core::Interface::UI
