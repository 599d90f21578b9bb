#pragma once

#include <string_view>

namespace Engine::Scene {

// The names of the object layers (0..31) that cameras' culling masks and raycasts select.
// Sorting layers are named separately (Engine::Render::SortingLayers).
struct ObjectLayers {
    // The layer of a name ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
    // "UI" 5, "Gameplay" 8, "Overlay" 9); -1 for a name the table lacks.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed one.
    static std::string_view LayerToName(int layer);
};

}  // namespace Engine::Scene
