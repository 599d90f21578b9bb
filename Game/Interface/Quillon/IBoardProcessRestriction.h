/*
 * Adds a yes-or-no query to the match restriction, whose virtual base stays single when
 * restrictions are combined.
 */
#pragma once

#include "Game/Interface/Quillon/IMatchRestriction.h"

namespace Game::Interface::Quillon {

class IBoardProcessRestriction : public virtual IMatchRestriction {
public:
    virtual bool IsRestricted() const = 0;
};

}  // namespace Game::Interface::Quillon
