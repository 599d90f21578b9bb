#pragma once

#include <cstdint>

namespace Game::Quillon {

// Where a tutorial hint notice stands on the screen.
enum class TutorialHintType : std::int32_t {
    Top = 0,
    Bottom = 1,
};

}  // namespace Game::Quillon
