#pragma once

#include <cstdint>

namespace Game::Quillon {

// Why the lose screen shows. The level's end passes Undefined; the flow uses LoseProgress for
// the warning screen.
enum class LoseReason : std::int32_t {
    Undefined = 0,
    Forced = 1,
    OutOfSpace = 2,
    NoRevive = 3,
    ForceRetry = 4,
    Retry = 5,
    LoseProgress = 6,
};

}  // namespace Game::Quillon
