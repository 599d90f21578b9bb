#pragma once

#include "Game/Interface/Quillon/CoreStateContext.h"

namespace Game::LevelPlay {

// The level-play state's context: its CoreStateParams and the data the level's resource
// loader stores (the puzzle's QuillonCoreContextData). The contract type is shared with the
// puzzle's loader, which fills it.
using CoreStateContext = Game::Interface::Quillon::CoreStateContext;

}  // namespace Game::LevelPlay
