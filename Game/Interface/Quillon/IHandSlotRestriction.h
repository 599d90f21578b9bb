/*
 * Narrows a match restriction to a yes-or-no answer for one hand slot.
 */
#pragma once

#include "Game/Interface/Quillon/IMatchRestriction.h"

namespace Game::Interface::Quillon {

class IHandSlotRestriction : public virtual IMatchRestriction {
public:
    virtual bool IsRestricted(int slot) const = 0;
};

}  // namespace Game::Interface::Quillon
