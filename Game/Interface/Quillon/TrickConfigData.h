#pragma once

#include "Game/CoreKernel/Tricks/TrickConfigData.h"

namespace Game::Interface::Quillon {

// The trick-use restrictions read the tricks' own configuration.
using TrickConfigData = Game::CoreKernel::Tricks::TrickConfigData;

}  // namespace Game::Interface::Quillon
