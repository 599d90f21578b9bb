#pragma once

// The type lives with the game-flow contracts; this name stays for the puzzle's callers.
#include "Game/Interface/GameFlow/CoreStateParams.h"

namespace Game::Interface::Quillon {
using Game::Interface::GameFlow::CoreStateParams;
}  // namespace Game::Interface::Quillon
