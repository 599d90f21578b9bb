#pragma once

#include <span>

#include "Game/Quillon/Model/IQuillonGrid.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// The swallowing step of the board's set-up: every sucker among the placed mechanics takes
// what lies under it out of the cells, before any controller starts and before the board
// view is built, so swallowed mechanics never show until released.
class MechanicSuckers {
public:
    // The spots are the placed mechanics with their cells, in level order. Suckers run in
    // descending priority, equal priorities in level order; a shaped sucker visits its
    // shape's cells in its own order (cells off the board are passed over), a basic one its
    // own cell. A sucker never takes itself, and what it declines stays.
    static void Apply(std::span<const MechanicSpot<>> spots, const IQuillonGrid& grid);
};

}  // namespace Game::Quillon
