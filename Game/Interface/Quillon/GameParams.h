#pragma once

// The type lives with the game-flow contracts; this name stays for the puzzle's callers.
#include "Game/Interface/GameFlow/GameParams.h"

namespace Game::Interface::Quillon {
using Game::Interface::GameFlow::GameParams;
}  // namespace Game::Interface::Quillon
