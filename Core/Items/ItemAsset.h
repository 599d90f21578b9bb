#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/SpriteData.h"
#include "Core/Interface/Items/Item.h"
#include "Engine/Assets/AssetHandle.h"

namespace Core::Items {

// The loaded item asset: the item with its default picture and its named picture variants
// ("transient", "unlimited", "permanent", with a suffix where a view asks for one). It is
// made by ItemExtensions::Load, one object per load, and holds the catalog loads of its
// pictures until ItemExtensions::Release. Main thread only.
//
// Its file is a "config" asset of the catalog, found by the item's GUID; the name is the
// last part of the catalog address ("Items/Coins" gives "Coins"):
//
//     {"Sprite": "<sprite guid>",
//      "Sprites": [{"ID": "unlimited", "Sprite": "<sprite guid>", "Scale": 1, "SetNativeSize": false}]}
class ItemAsset : public Core::Interface::Items::Item {
public:
    using Item::Item;

    const std::shared_ptr<Engine::Render::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) { _sprite = std::move(sprite); }
    std::vector<Core::Common::SpriteData>& Sprites() { return _sprites; }
    const std::vector<Core::Common::SpriteData>& Sprites() const { return _sprites; }

    // The first variant with that id; the default sprite's data when there is none. A
    // variant found without a sprite takes the default sprite, kept in the variant.
    Core::Common::SpriteData GetSpriteData(const std::string& id);

private:
    friend class ItemExtensions;

    std::shared_ptr<Engine::Render::Sprite> _sprite;
    std::vector<Core::Common::SpriteData> _sprites;
    // The catalog loads this object holds: its own file and its pictures.
    std::vector<Engine::Assets::AssetHandle> _handles;
};

}  // namespace Core::Items
