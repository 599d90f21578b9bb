#pragma once

#include <vector>

#include "Core/Interface/Items/IPack.h"

namespace Game::Quillon {

// One reward added to a level's win: its packs, and whether it is shown as special.
struct CoreReward {
    std::vector<Core::Interface::Items::PackPtr> Packs;
    bool Special = false;
};

}  // namespace Game::Quillon
