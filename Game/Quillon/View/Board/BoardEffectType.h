/*
 * Names the board's one-shot effects; a value outside the list reads as "Unknown".
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Quillon {

enum class BoardEffectType : std::int32_t {
    HammerSwing = 0,
};

constexpr std::string_view ToString(BoardEffectType type) {
    return type == BoardEffectType::HammerSwing ? "HammerSwing" : "Unknown";
}

}  // namespace Game::Quillon
