/*
 * Checks how board cells are painted onto a tilemap of twice their resolution, where each cell
 * owns a 2 by 2 block. Filling paints that block; clearing empties it and paints the neighbours
 * again where the predicate reports a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/View/Board/TilesFiller.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3Int;

namespace {

struct TilesFillerFixture : ::testing::Test {
    std::shared_ptr<Engine::Scene::GameObject> object = Engine::Scene::GameObject::Create("Tiles");
    std::shared_ptr<Engine::Render::Tilemap> map = object->AddComponent<Engine::Render::Tilemap>();
    std::shared_ptr<Engine::Render::Tile> tile = std::make_shared<Engine::Render::Tile>();
    std::set<Vec2Int> cells;
    // The predicate reads the set at each call, so a test can change the cells after the filler is
    // made. The filler is declared last because its initialiser uses the members above.
    TilesFiller filler{map, tile, [this](Vec2Int p) { return cells.contains(p); }};

    ~TilesFillerFixture() override { Engine::Scene::Destroy(object); }

    std::vector<Vec3Int> Painted() const { return map->Cells(); }
};

}  // namespace

// Cell (1, 2) starts at tile (2, 4), twice its coordinates, and reaches to (3, 5).
TEST_F(TilesFillerFixture, FillCoversTheCellsTwoByTwoBlock) {
    filler.FillBackgroundTiles({1, 2});
    EXPECT_EQ(map->TileCount(), 4u);
    for (Vec3Int c : {Vec3Int{2, 4, 0}, Vec3Int{3, 4, 0}, Vec3Int{2, 5, 0}, Vec3Int{3, 5, 0}})
        EXPECT_EQ(map->GetTile(c), tile) << c.x << "," << c.y;
}

TEST_F(TilesFillerFixture, ClearRefillsOnlyNeighboursThatHaveACell) {
    filler.FillBackgroundTiles({0, 0});
    filler.ClearBackgroundTiles({0, 0});
    EXPECT_EQ(map->TileCount(), 0u);  // every neighbour is a hole

    cells = {{1, 1}, {-1, 0}};
    filler.FillBackgroundTiles({0, 0});
    filler.ClearBackgroundTiles({0, 0});
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    EXPECT_TRUE(map->HasTile({2, 2, 0}));
    EXPECT_TRUE(map->HasTile({-2, 0, 0}));
    // The cleared block is empty, and the two neighbours, one of them diagonal, have 4 tiles each.
    EXPECT_EQ(map->TileCount(), 8u);

    // A filler without a tile clears when it fills.
    TilesFiller eraser(map, nullptr, [](Vec2Int) { return false; });
    eraser.FillBackgroundTiles({1, 1});
    EXPECT_EQ(map->TileCount(), 4u);
}
