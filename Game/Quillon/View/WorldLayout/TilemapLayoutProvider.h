#pragma once

#include <memory>

#include "Engine/Render/Tilemap.h"
#include "Game/Quillon/View/WorldLayout/ElementLayoutProvider.h"

namespace Game::Quillon {

// Elements on every other cell of a tile grid's bottom row.
class TilemapLayoutProvider final : public ElementLayoutProvider {
public:
    void SetTilemap(std::shared_ptr<Engine::Render::Tilemap> tilemap) { _tilemap = std::move(tilemap); }
    Engine::Scene::Vec3 GetElementPosition(int index) const override {
        return _tilemap ? _tilemap->GetCellCenterLocal({2 * index, 0, 0}) : Engine::Scene::Vec3{};
    }

private:
    std::shared_ptr<Engine::Render::Tilemap> _tilemap;
};

}  // namespace Game::Quillon
