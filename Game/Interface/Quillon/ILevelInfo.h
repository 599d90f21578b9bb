#pragma once

// The type lives with the level contracts; this name stays for the puzzle's callers.
#include "Game/Interface/Levels/ILevelInfo.h"

namespace Game::Interface::Quillon {
using Game::Interface::Levels::ILevelInfo;
}  // namespace Game::Interface::Quillon
