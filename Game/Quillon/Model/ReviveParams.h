#pragma once

#include "Core/Interface/Items/IPack.h"

namespace Game::Quillon {

// The revive offer of one showing of the lose screen.
struct ReviveParams {
    bool IsAvailable = false;
    bool IsFree = false;
    // The coin price (null when none is configured).
    Core::Interface::Items::PackPtr Price;
    bool IsTutorialActive = false;
};

}  // namespace Game::Quillon
