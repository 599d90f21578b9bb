#pragma once

// The type lives with the level contracts; this name stays for the puzzle's callers.
#include "Game/Interface/Levels/LevelConfigVersion.h"

namespace Game::Interface::Quillon {
using Game::Interface::Levels::LevelConfigVersion;
}  // namespace Game::Interface::Quillon
