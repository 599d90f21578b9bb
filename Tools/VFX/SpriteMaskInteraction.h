#pragma once

namespace Tools::VFX {

// How a renderer draws against sprite masks, through the stencil values of its material.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

inline const char* SpriteMaskInteractionName(SpriteMaskInteraction mask) {
    switch (mask) {
        case SpriteMaskInteraction::None:
            return "None";
        case SpriteMaskInteraction::VisibleInsideMask:
            return "VisibleInsideMask";
        case SpriteMaskInteraction::VisibleOutsideMask:
            return "VisibleOutsideMask";
    }
    return "None";
}

}  // namespace Tools::VFX
