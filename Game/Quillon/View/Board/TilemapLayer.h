#pragma once

#include <memory>

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/Component.h"
#include "Game/Quillon/View/Board/TilemapLayersID.h"

namespace Game::Quillon {

// Names one tile grid of the board template by its layer id.
class TilemapLayer final : public Engine::Scene::Component {
public:
    TilemapLayersID LayerID() const { return _layerID; }
    void SetLayerID(TilemapLayersID id) { _layerID = id; }
    std::shared_ptr<Engine::Render::Tilemap> Tilemap() const { return _tilemap.lock(); }
    void SetTilemap(const std::shared_ptr<Engine::Render::Tilemap>& tilemap) { _tilemap = tilemap; }

private:
    TilemapLayersID _layerID = TilemapLayersID::Board;
    // Weak: the grid is usually a component of the same object.
    std::weak_ptr<Engine::Render::Tilemap> _tilemap;
};

}  // namespace Game::Quillon
