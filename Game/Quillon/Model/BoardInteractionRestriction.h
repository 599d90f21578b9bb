/*
 * Blocks board interaction for as long as it is in force, as its answer never changes.
 */
#pragma once

#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"

namespace Game::Quillon {

class BoardInteractionRestriction final : public Game::Interface::Quillon::IBoardInteractionRestriction {
public:
    bool IsRestricted() const override { return true; }
};

}  // namespace Game::Quillon
