/*
 * Holds the process-wide list of layer names, whose order is the draw order. Define and Reset
 * replace the whole list, so indices obtained earlier may no longer fit.
 */
#include "Engine/Render/SortingLayers.h"

#include <algorithm>

#include "Engine/Scene/ChangeStamp.h"

namespace Engine::Render {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    // Define with Back and Front gives Default, Back, Front; a list that already names Default
    // keeps its order. IndexOf relies on finding it.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    Engine::Scene::ChangeStamp::StructureChanged();
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

void SortingLayers::Reset() {
    Layers() = {"Default"};
    Engine::Scene::ChangeStamp::StructureChanged();
}

}  // namespace Engine::Render
