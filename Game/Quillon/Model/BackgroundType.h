#pragma once

namespace Game::Quillon {

// The level's background, as the level data stores it.
enum class BackgroundType { Blue = 0, Yellow = 1, Green = 2, Violet = 3 };

// The state name of a background; an unknown value reads as Blue.
inline const char* BackgroundTypeName(BackgroundType type) {
    switch (type) {
        case BackgroundType::Blue:
            return "Blue";
        case BackgroundType::Yellow:
            return "Yellow";
        case BackgroundType::Green:
            return "Green";
        case BackgroundType::Violet:
            return "Violet";
    }
    return "Blue";
}

}  // namespace Game::Quillon
