#pragma once

#include <cstdint>

namespace Game::Quillon {

enum class MechanicControllerFlags : std::uint32_t {
    None = 0,
    // The controller-wide tick stands still while the revive freeze runs.
    ReviveFreeze = 1,
};

constexpr bool HasFlag(MechanicControllerFlags flags, MechanicControllerFlags flag) {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

}  // namespace Game::Quillon
