#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Render {

// Named sorting layers, drawn in the order they are defined. "Default" always exists.
class SortingLayers {
public:
    static void Define(std::vector<std::string> names);
    // Position in the draw order; an unknown name sorts as "Default".
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    static void Reset();
};

}  // namespace Engine::Render
