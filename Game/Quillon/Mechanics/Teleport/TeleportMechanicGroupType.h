#pragma once

#include <cstdint>

namespace Game::Quillon {

// Teleports pair up within their group (level data "GroupType").
enum class TeleportMechanicGroupType : std::int32_t {
    Group1 = 0,
    Group2 = 1,
    Group3 = 2,
};

}  // namespace Game::Quillon
