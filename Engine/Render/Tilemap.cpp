/*
 * Maps between cells, local space and world space, and keeps a sparse map of painted cells that it
 * turns into sprite quads. A tilemap takes its cell layout from a Grid found through its parents,
 * or from its own cell size when there is none, and then applies its own transform. Setting a tile
 * may also spawn an object into the cell, which is destroyed when the tile is replaced or cleared.
 * Lookups, bounds and drawing all read the same cell map.
 */
#include "Engine/Render/Tilemap.h"

#include <cmath>

#include "Engine/Scene/Transform.h"

namespace Engine::Render {

using Engine::Scene::Bounds;
using Engine::Scene::Color;
using Engine::Scene::Vec3;
using Engine::Scene::Vec3Int;

// The gap is part of the step from one cell to the next: with size 2 and gap 0.5, cell 3 starts at
// 7.5.
Vec3 Grid::CellToLocal(Vec3Int cell) const {
    return {cell.x * (_cellSize.x + _cellGap.x), cell.y * (_cellSize.y + _cellGap.y),
            cell.z * (_cellSize.z + _cellGap.z)};
}

// Rounds down so that negative positions land in negative cells. A gap belongs to the cell before
// it: with size 2 and gap 0.5, 2.3 is still cell 0. An axis with no extent, such as z by default,
// gives cell 0 instead of dividing by zero.
Vec3Int Grid::LocalToCell(Vec3 local) const {
    auto axis = [](float value, float size, float gap) {
        float step = size + gap;
        return step > 0.f ? static_cast<int>(std::floor(value / step)) : 0;
    };
    return {axis(local.x, _cellSize.x, _cellGap.x), axis(local.y, _cellSize.y, _cellGap.y),
            axis(local.z, _cellSize.z, _cellGap.z)};
}

Vec3 Grid::CellToWorld(Vec3Int cell) const {
    return GetTransform()->TransformPoint(CellToLocal(cell));
}

Vec3Int Grid::WorldToCell(Vec3 world) const {
    return LocalToCell(GetTransform()->InverseTransformPoint(world));
}

// Half the cell size without the gap, so the point is the middle of the cell itself and not of the
// whole step.
Vec3 Grid::GetCellCenterWorld(Vec3Int cell) const {
    Vec3 local = CellToLocal(cell) + Vec3{_cellSize.x * 0.5f, _cellSize.y * 0.5f, 0.f};
    return GetTransform()->TransformPoint(local);
}

// Searched on each call and not cached, so a tilemap moved under another grid follows the new
// layout at once.
std::shared_ptr<Grid> Tilemap::FindGrid() const {
    return GetComponentInParent<Grid>(true);
}

Vec3 Tilemap::CellSize() const {
    auto grid = FindGrid();
    return grid ? grid->CellSize() : _ownCellSize;
}

// The grid's local layout is read as this tilemap's local space. Callers apply the tilemap's
// transform afterwards, so an offset of the tilemap from its grid shifts its cells too.
Vec3 Tilemap::CellToLocalOrigin(Vec3Int cell) const {
    if (auto grid = FindGrid()) return grid->CellToLocal(cell);
    return {cell.x * _ownCellSize.x, cell.y * _ownCellSize.y, 0.f};
}

Vec3 Tilemap::CellToWorld(Vec3Int cell) const {
    return GetTransform()->TransformPoint(CellToLocalOrigin(cell));
}

Vec3 Tilemap::GetCellCenterLocal(Vec3Int cell) const {
    Vec3 size = CellSize();
    return CellToLocalOrigin(cell) + Vec3{size.x * 0.5f, size.y * 0.5f, 0.f};
}

Vec3 Tilemap::GetCellCenterWorld(Vec3Int cell) const {
    return GetTransform()->TransformPoint(GetCellCenterLocal(cell));
}

// Undoes the tilemap's transform first, then picks the cell in local space, mirroring CellToWorld.
Vec3Int Tilemap::WorldToCell(Vec3 world) const {
    Vec3 local = GetTransform()->InverseTransformPoint(world);
    if (auto grid = FindGrid()) return grid->LocalToCell(local);
    return {static_cast<int>(std::floor(local.x / _ownCellSize.x)),
            static_cast<int>(std::floor(local.y / _ownCellSize.y)), 0};
}

// The parameter's own owner keeps the tile alive while its spawn callback runs.
void Tilemap::SetTile(Vec3Int cell, std::shared_ptr<Tile> tile) {
    // A null tile erases a painted cell and does nothing to an empty one; any other tile fills or
    // replaces the cell. Setting the same tile again still destroys its object and spawns a new
    // one.
    auto found = _tiles.find(cell);
    if (found != _tiles.end()) {
        if (found->second.spawned) Engine::Scene::Destroy(found->second.spawned);
        if (!tile) {
            _tiles.erase(found);
            return;
        }
    } else if (!tile) {
        return;
    }
    // The reference stays valid if the spawn callback paints other cells, because inserting into a
    // std::map does not move its entries.
    Entry& entry = _tiles[cell];
    entry.tile = tile;
    // Starts again from the tile's colour, so an earlier SetColor on this cell is lost.
    entry.color = tile->color;
    // Forgets the object destroyed above, so the cell holds none if the new tile has no callback
    // or the callback returns null.
    entry.spawned = nullptr;
    if (tile->spawn) {
        entry.spawned = tile->spawn(*this, cell);
        if (entry.spawned) {
            // Parent first: the cell centre is in this tilemap's local space, so the local
            // position has its meaning only under it.
            entry.spawned->SetParent(GetGameObject(), false);
            entry.spawned->GetTransform()->SetLocalPosition(GetCellCenterLocal(cell));
        }
    }
}

std::shared_ptr<Tile> Tilemap::GetTile(Vec3Int cell) const {
    auto found = _tiles.find(cell);
    return found == _tiles.end() ? nullptr : found->second.tile;
}

// Tints one painted cell without touching its shared tile; an empty cell is ignored, and GetColor
// reports white for it.
void Tilemap::SetColor(Vec3Int cell, Color color) {
    auto found = _tiles.find(cell);
    if (found != _tiles.end()) found->second.color = color;
}

Color Tilemap::GetColor(Vec3Int cell) const {
    auto found = _tiles.find(cell);
    return found == _tiles.end() ? Color::White() : found->second.color;
}

std::shared_ptr<Engine::Scene::GameObject> Tilemap::GetInstantiatedObject(Vec3Int cell) const {
    auto found = _tiles.find(cell);
    return found == _tiles.end() ? nullptr : found->second.spawned;
}

void Tilemap::ClearAllTiles() {
    for (auto& [cell, entry] : _tiles)
        if (entry.spawned) Engine::Scene::Destroy(entry.spawned);
    _tiles.clear();
}

// The order is that of the map's comparison: by y, then x, then z.
std::vector<Vec3Int> Tilemap::Cells() const {
    std::vector<Vec3Int> cells;
    cells.reserve(_tiles.size());
    for (auto& [cell, entry] : _tiles) cells.push_back(cell);
    return cells;
}

// The size counts both end cells, hence the + 1: painted columns 0 and 2 give a width of 3. With
// no tiles, both parts are zero.
std::pair<Vec3Int, Vec3Int> Tilemap::CellBounds() const {
    if (_tiles.empty()) return {{}, {}};
    Vec3Int lo = _tiles.begin()->first, hi = lo;
    for (auto& [cell, entry] : _tiles) {
        lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)};
        hi = {std::max(hi.x, cell.x), std::max(hi.y, cell.y), std::max(hi.z, cell.z)};
    }
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

Bounds Tilemap::LocalBounds() const {
    if (_tiles.empty()) return {};
    auto [lo, size] = CellBounds();
    Vec3 cell = CellSize();
    Vec3 min = CellToLocalOrigin(lo);
    // The far corner is the last cell's origin plus one cell size, so a gap after it is left out.
    // For cells (0, 0) to (2, 1) of size 2 that is (4, 2) + (2, 2) = (6, 4).
    Vec3 max = CellToLocalOrigin({lo.x + size.x - 1, lo.y + size.y - 1, lo.z}) + Vec3{cell.x, cell.y, 0.f};
    return Bounds::FromMinMax(min, max);
}

Bounds Tilemap::WorldBounds() const {
    Bounds local = LocalBounds();
    auto transform = GetTransform();
    Bounds world =
        Bounds::FromMinMax(transform->TransformPoint(local.Min()), transform->TransformPoint(local.Min()));
    world.Encapsulate(transform->TransformPoint(local.Max()));
    return world;
}

void Tilemap::Emit(DrawList& list, const Camera&) {
    auto transform = GetTransform();
    Vec3 cellSize = CellSize();
    for (auto& [cell, entry] : _tiles) {
        if (!entry.tile || !entry.tile->sprite) continue;
        Color color = entry.color * _color;
        // Cell and map tints multiply, so a zero alpha in either one skips the quad.
        if (color.a <= 0.f) continue;
        const Sprite& sprite = *entry.tile->sprite;
        Engine::Scene::Vec2 size = sprite.WorldSize();
        Engine::Scene::Vec2 pivot = sprite.Pivot();
        Vec3 origin = CellToLocalOrigin(cell);
        Vec3 anchor = origin + Vec3{cellSize.x * _anchor.x, cellSize.y * _anchor.y, 0.f};
        // Puts the sprite's pivot on the anchor point: in a cell of size 2 at (4, 2) the centred
        // anchor is (5, 3), and a 1 by 1 sprite with pivot (0.5, 0.5) starts at (4.5, 2.5).
        float left = anchor.x - pivot.x * size.x, bottom = anchor.y - pivot.y * size.y;
        // Each corner is transformed on its own, so rotation and scale of the tilemap reach the
        // quad; they run from lower left through lower right to upper left.
        Vec3 corners[4] = {transform->TransformPoint({left, bottom, 0.f}),
                           transform->TransformPoint({left + size.x, bottom, 0.f}),
                           transform->TransformPoint({left + size.x, bottom + size.y, 0.f}),
                           transform->TransformPoint({left, bottom + size.y, 0.f})};
        list.AddQuad(sprite.GetTexture().get(), corners, ToRgba8(color), sprite.Uv());
    }
}

// Releases the references to tiles and spawned objects without calling Destroy on the objects,
// which SetTile made children of this tilemap's object.
void Tilemap::OnDestroy() {
    _tiles.clear();
}

}  // namespace Engine::Render
