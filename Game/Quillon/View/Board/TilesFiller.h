#pragma once

#include <functional>
#include <memory>

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Fills and clears the background tiles around a board cell. Each board cell (x, y) covers
// the 2 by 2 tilemap block (2x, 2y) to (2x+1, 2y+1). A filler without a tile clears when it
// fills.
class TilesFiller {
public:
    using HasCellDelegate = std::function<bool(Engine::Scene::Vec2Int)>;

    static constexpr int TILE_SUBDIVISION = 2;
    static constexpr int TILE_OVERFLOW = 0;
    static constexpr int TILE_EFFECTIVE_WIDTH = 2;

    TilesFiller(std::shared_ptr<Engine::Render::Tilemap> tilemap, std::shared_ptr<Engine::Render::Tile> tile,
                HasCellDelegate hasCellDelegate);

    void FillBackgroundTiles(Engine::Scene::Vec2Int position);
    // Clears the cell's block, then refills the neighbours (of the eight around) that have a
    // cell, since their blocks may share the cleared edge.
    void ClearBackgroundTiles(Engine::Scene::Vec2Int position);

private:
    std::shared_ptr<Engine::Render::Tilemap> _tilemap;
    std::shared_ptr<Engine::Render::Tile> _tile;
    HasCellDelegate _hasCellDelegate;
};

}  // namespace Game::Quillon
