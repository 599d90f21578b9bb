#pragma once

#include "Game/Interface/Quillon/IHandSlotRestriction.h"

namespace Game::Quillon {

// Blocks one hand slot, or every slot with -1.
class HandRestriction final : public Game::Interface::Quillon::IHandSlotRestriction {
public:
    explicit HandRestriction(int slot) : _slot(slot) {}
    bool IsRestricted(int slot) const override { return _slot == -1 || _slot == slot; }

private:
    int _slot;
};

}  // namespace Game::Quillon
