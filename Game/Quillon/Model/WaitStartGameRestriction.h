#pragma once

#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"
#include "Game/Interface/Quillon/ITrickUseRestriction.h"

namespace Game::Quillon {

// Held by the start popups until the countdown has ended: no taps, no tricks.
class WaitStartGameRestriction final : public Game::Interface::Quillon::IBoardInteractionRestriction,
                                       public Game::Interface::Quillon::ITrickUseRestriction {
public:
    bool IsRestricted() const override { return true; }
    bool IsRestricted(const Game::Interface::Quillon::TrickConfigData&) const override { return true; }
};

}  // namespace Game::Quillon
