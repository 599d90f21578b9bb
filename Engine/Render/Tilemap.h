#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::Render {

class Tilemap;

// What a tilemap cell shows: a sprite tinted by a colour, and optionally an object that
// the tilemap spawns into the cell while the tile is set.
struct Tile {
    std::shared_ptr<Sprite> sprite;
    Engine::Scene::Color color = Engine::Scene::Color::White();
    std::function<std::shared_ptr<Engine::Scene::GameObject>(Tilemap& map, Engine::Scene::Vec3Int cell)>
        spawn;
};

// The cell layout shared by the tilemaps below it.
class Grid : public Engine::Scene::Component {
public:
    Engine::Scene::Vec3 CellSize() const { return _cellSize; }
    void SetCellSize(Engine::Scene::Vec3 size) { _cellSize = size; }
    Engine::Scene::Vec3 CellGap() const { return _cellGap; }
    void SetCellGap(Engine::Scene::Vec3 gap) { _cellGap = gap; }

    // Local position of the cell's lower left corner.
    Engine::Scene::Vec3 CellToLocal(Engine::Scene::Vec3Int cell) const;
    Engine::Scene::Vec3Int LocalToCell(Engine::Scene::Vec3 local) const;
    Engine::Scene::Vec3 CellToWorld(Engine::Scene::Vec3Int cell) const;
    Engine::Scene::Vec3Int WorldToCell(Engine::Scene::Vec3 world) const;
    Engine::Scene::Vec3 GetCellCenterWorld(Engine::Scene::Vec3Int cell) const;

private:
    Engine::Scene::Vec3 _cellSize{1.f, 1.f, 0.f};
    Engine::Scene::Vec3 _cellGap{};
};

struct CellLess {
    bool operator()(const Engine::Scene::Vec3Int& a, const Engine::Scene::Vec3Int& b) const {
        return std::tie(a.y, a.x, a.z) < std::tie(b.y, b.x, b.z);
    }
};

// Sparse tiles on the grid of the nearest Grid above it (or its own cell size alone).
class Tilemap : public Renderer {
public:
    void SetTile(Engine::Scene::Vec3Int cell, std::shared_ptr<Tile> tile);
    std::shared_ptr<Tile> GetTile(Engine::Scene::Vec3Int cell) const;
    bool HasTile(Engine::Scene::Vec3Int cell) const { return _tiles.count(cell) != 0; }
    void SetColor(Engine::Scene::Vec3Int cell, Engine::Scene::Color color);
    Engine::Scene::Color GetColor(Engine::Scene::Vec3Int cell) const;
    std::shared_ptr<Engine::Scene::GameObject> GetInstantiatedObject(Engine::Scene::Vec3Int cell) const;
    void ClearAllTiles();
    std::size_t TileCount() const { return _tiles.size(); }
    std::vector<Engine::Scene::Vec3Int> Cells() const;

    // Tint of the whole map.
    Engine::Scene::Color MapColor() const { return _color; }
    void SetMapColor(Engine::Scene::Color color) { _color = color; }
    // Where a tile's sprite sits inside its cell (0.5, 0.5 = centred).
    Engine::Scene::Vec3 TileAnchor() const { return _anchor; }
    void SetTileAnchor(Engine::Scene::Vec3 anchor) { _anchor = anchor; }

    // Cell geometry (through the parent Grid when there is one).
    Engine::Scene::Vec3 CellSize() const;
    Engine::Scene::Vec3 CellToWorld(Engine::Scene::Vec3Int cell) const;
    Engine::Scene::Vec3 GetCellCenterWorld(Engine::Scene::Vec3Int cell) const;
    Engine::Scene::Vec3 GetCellCenterLocal(Engine::Scene::Vec3Int cell) const;
    Engine::Scene::Vec3Int WorldToCell(Engine::Scene::Vec3 world) const;
    // Local bounds of the painted cells; empty bounds at the origin when none is painted.
    Engine::Scene::Bounds LocalBounds() const;
    // Smallest cell box holding every painted cell: min cell and size in cells.
    std::pair<Engine::Scene::Vec3Int, Engine::Scene::Vec3Int> CellBounds() const;

    void Emit(DrawList& list, const Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<Tile> tile;
        Engine::Scene::Color color = Engine::Scene::Color::White();
        std::shared_ptr<Engine::Scene::GameObject> spawned;
    };
    std::shared_ptr<Grid> FindGrid() const;
    Engine::Scene::Vec3 CellToLocalOrigin(Engine::Scene::Vec3Int cell) const;

    std::map<Engine::Scene::Vec3Int, Entry, CellLess> _tiles;
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    Engine::Scene::Vec3 _anchor{0.5f, 0.5f, 0.f};
    Engine::Scene::Vec3 _ownCellSize{1.f, 1.f, 0.f};
};

}  // namespace Engine::Render
