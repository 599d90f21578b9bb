#pragma once

#include <cstdint>

namespace Game::Interface::Quillon {

// What a spawner asks its controller to do after one tick.
enum class SpawnerTickResult : std::int32_t {
    Idle = 0,
    Spawn = 1,
    Despawn = 2,
};

}  // namespace Game::Interface::Quillon
