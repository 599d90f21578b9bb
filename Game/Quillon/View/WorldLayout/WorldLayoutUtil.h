#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Quillon {

// The layout ids the editor offers for rectangles and targets (editor validation only).
struct WorldLayoutUtil {
    static std::vector<std::string>& Layouts() {
        static std::vector<std::string> layouts;
        return layouts;
    }
    static bool ValidateElementId(std::string_view elementId) {
        const auto& layouts = Layouts();
        return std::find(layouts.begin(), layouts.end(), elementId) != layouts.end();
    }
};

}  // namespace Game::Quillon
