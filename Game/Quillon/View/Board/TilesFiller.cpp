/*
 * Paints and erases the tiles behind board cells on a finer tilemap, scaling each board position
 * by TILE_SUBDIVISION. Clearing a cell leads back into filling for its neighbours, with the
 * delegate deciding which of them count as cells.
 */
#include "Game/Quillon/View/Board/TilesFiller.h"

#include <utility>

#include "Game/Quillon/Model/FieldUtils.h"

namespace Game::Quillon {

using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3Int;

TilesFiller::TilesFiller(std::shared_ptr<Engine::Render::Tilemap> tilemap,
                         std::shared_ptr<Engine::Render::Tile> tile, HasCellDelegate hasCellDelegate)
    : _tilemap(std::move(tilemap)), _tile(std::move(tile)), _hasCellDelegate(std::move(hasCellDelegate)) {}

void TilesFiller::FillBackgroundTiles(Vec2Int position) {
    // Cell (3, 1) gives x = 6 and y = 2, so tiles (6, 2), (6, 3), (7, 2) and (7, 3) are set.
    const int x = position.x * TILE_SUBDIVISION;
    const int y = position.y * TILE_SUBDIVISION;
    for (Vec3Int cell :
         {Vec3Int{x, y, 0}, Vec3Int{x, y + 1, 0}, Vec3Int{x + 1, y, 0}, Vec3Int{x + 1, y + 1, 0}})
        _tilemap->SetTile(cell, _tile);
}

void TilesFiller::ClearBackgroundTiles(Vec2Int position) {
    const int x = position.x * TILE_SUBDIVISION;
    const int y = position.y * TILE_SUBDIVISION;
    for (Vec3Int cell :
         {Vec3Int{x, y, 0}, Vec3Int{x + 1, y, 0}, Vec3Int{x, y + 1, 0}, Vec3Int{x + 1, y + 1, 0}})
        _tilemap->SetTile(cell, nullptr);
    for (Vec2Int around : FieldUtils::GetPointsAround(position.x, position.y, 1)) {
        // Without a delegate no neighbour is refilled.
        if (_hasCellDelegate && _hasCellDelegate(around)) FillBackgroundTiles(around);
    }
}

}  // namespace Game::Quillon
