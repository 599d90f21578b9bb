#pragma once

#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// Scales the tick time of the cell mechanics it applies to (tricks, freezes).
class ITimeModifier {
public:
    virtual ~ITimeModifier() = default;
    virtual bool CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const = 0;
    virtual float TimeScale() const = 0;
};

}  // namespace Game::Quillon
