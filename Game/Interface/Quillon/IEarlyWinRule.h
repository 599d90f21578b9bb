#pragma once

#include "Game/Interface/Quillon/IMatchCustomRule.h"

namespace Game::Interface::Quillon {

// With any early-win rule the level is won as soon as every goal is complete.
class IEarlyWinRule : public virtual IMatchCustomRule {};

}  // namespace Game::Interface::Quillon
