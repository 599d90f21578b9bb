#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Tilemap.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// The tiles of the decorations, per type, and the shadow drawn under them (editor content).
class DecorationMechanicTileData {
public:
    struct TileData {
        DecorationType Type;
        std::shared_ptr<Engine::Render::Tile> Tile;
    };

    void SetTiles(std::vector<TileData> tiles) { _tiles = std::move(tiles); }
    Game::Quillon::ShadowType ShadowType() const { return _shadowType; }
    void SetShadowType(Game::Quillon::ShadowType shadowType) { _shadowType = shadowType; }

    // The tile of the first entry of the decoration's type; null, and no tile drawn, for none.
    std::shared_ptr<Engine::Render::Tile> GetTile(const DecorationMechanic& decoration) const {
        for (const TileData& entry : _tiles) {
            if (entry.Type == decoration.Type()) return entry.Tile;
        }
        return nullptr;
    }

private:
    Game::Quillon::ShadowType _shadowType = Game::Quillon::ShadowType::None;
    std::vector<TileData> _tiles;
};

}  // namespace Game::Quillon
