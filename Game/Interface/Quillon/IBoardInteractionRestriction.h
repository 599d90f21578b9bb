#pragma once

#include "Game/Interface/Quillon/IMatchRestriction.h"

namespace Game::Interface::Quillon {

// Consulted by taps on the board; joystick input stops while any is held.
class IBoardInteractionRestriction : public virtual IMatchRestriction {
public:
    virtual bool IsRestricted() const = 0;
};

}  // namespace Game::Interface::Quillon
