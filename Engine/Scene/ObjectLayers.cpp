/*
 * Translates between layer names and numbers by scanning one constant table from the front, in
 * both directions, so an entry added there is seen by both lookups.
 */
#include "Engine/Scene/ObjectLayers.h"

#include <array>
#include <utility>

namespace Engine::Scene {

namespace {

// The numbers have gaps: 3, 6 and 7 have no entry, so LayerToName(3) gives an empty view.
constexpr std::array<std::pair<std::string_view, int>, 7> Named{{{"Default", 0},
                                                                 {"TransparentFX", 1},
                                                                 {"Ignore Raycast", 2},
                                                                 {"Water", 4},
                                                                 {"UI", 5},
                                                                 {"Gameplay", 8},
                                                                 {"Overlay", 9}}};

}  // namespace

int ObjectLayers::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : Named) {
        // The match is exact, case included: "ui" gives -1.
        if (layerName == name) return layer;
    }
    return -1;
}

std::string_view ObjectLayers::LayerToName(int layer) {
    for (const auto& [layerName, number] : Named) {
        if (number == layer) return layerName;
    }
    return {};
}

}  // namespace Engine::Scene
