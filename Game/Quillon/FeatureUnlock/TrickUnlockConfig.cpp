/*
 * Builds the display text of a booster feature, falling back to the name key when the item has no
 * usable name.
 */
#include "Game/Quillon/FeatureUnlock/TrickUnlockConfig.h"

#include <algorithm>
#include <cctype>

namespace Game::Quillon::FeatureUnlock {

std::string TrickUnlockConfig::ToString() const {
    const std::string& name = _item.AssetName();
    // An empty name counts as blank too, since all_of is true over no characters.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return "Trick " + (blank ? _name : name);
}

}  // namespace Game::Quillon::FeatureUnlock
