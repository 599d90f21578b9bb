/*
 * Adds no members; the type alone sets this restriction apart.
 */
#pragma once

#include "Game/Interface/Quillon/IMatchRestriction.h"

namespace Game::Interface::Quillon {

class ICustomerQueueMoveRestriction : public virtual IMatchRestriction {};

}  // namespace Game::Interface::Quillon
