/*
 * Names the single-flag tests on a mechanic, so that callers need not spell out the flags.
 */
#pragma once

#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// The property tests the grid makes on one mechanic.
class CellMechanicUtil {
public:
    static bool IsWalkable(const Game::Interface::Quillon::ICellMechanic& mechanic) {
        return mechanic.HasProperty(Game::Interface::Quillon::CellMechanicProperty::Walkable);
    }
    // Inverted, unlike its neighbours: true means that the flag is absent.
    static bool IsNotShapeBlocker(const Game::Interface::Quillon::ICellMechanic& mechanic) {
        return !mechanic.HasProperty(Game::Interface::Quillon::CellMechanicProperty::ShapeBlocker);
    }
    static bool IsCellLock(const Game::Interface::Quillon::ICellMechanic& mechanic) {
        return mechanic.HasProperty(Game::Interface::Quillon::CellMechanicProperty::CellLock);
    }
};

}  // namespace Game::Quillon
