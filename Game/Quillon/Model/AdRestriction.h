/*
 * Restricts by merely being present: one constant answer serves both the process and the
 * interaction interface.
 */
#pragma once

#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"
#include "Game/Interface/Quillon/IBoardProcessRestriction.h"

namespace Game::Quillon {

class AdRestriction final : public Game::Interface::Quillon::IBoardProcessRestriction,
                            public Game::Interface::Quillon::IBoardInteractionRestriction {
public:
    bool IsRestricted() const override { return true; }
};

}  // namespace Game::Quillon
