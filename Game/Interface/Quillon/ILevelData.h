#pragma once

// The type lives with the level contracts; this name stays for the puzzle's callers.
#include "Game/Interface/Levels/ILevelData.h"

namespace Game::Interface::Quillon {
using Game::Interface::Levels::ILevelData;
}  // namespace Game::Interface::Quillon
