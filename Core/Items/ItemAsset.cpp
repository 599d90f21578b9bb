/*
 * Picks the picture data for a variant id by scanning in list order; a default sprite lent to a
 * variant stays there even after SetSprite changes the default.
 */
#include "Core/Items/ItemAsset.h"

namespace Core::Items {

Core::Common::SpriteData ItemAsset::GetSpriteData(const std::string& id) {
    for (auto& data : _sprites) {
        if (data.ID() != id) continue;
        if (!data.Sprite()) data.SetSprite(_sprite);
        return data;
    }
    return Core::Common::SpriteData(_sprite);
}

}  // namespace Core::Items
