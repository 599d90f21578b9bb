#pragma once

// The type lives with the level contracts; this name stays for the puzzle's callers.
#include "Game/Interface/Levels/ILevelVersionProvider.h"

namespace Game::Interface::Quillon {
using Game::Interface::Levels::ILevelVersionProvider;
}  // namespace Game::Interface::Quillon
