/*
 * Builds the readable label of an item's unlock.
 */
#include "Game/Quillon/Config/ItemFeatureUnlockConfig.h"

#include <algorithm>
#include <cctype>

namespace Game::Quillon {

std::string ItemFeatureUnlockConfig::ToString() const {
    const std::string& name = _item.AssetName();
    // An empty name counts as blank too, since all_of is true for an empty range.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return "Item " + (blank ? _item.AssetGUID() : name);
}

}  // namespace Game::Quillon
