#pragma once

#include <memory>
#include <typeindex>

#include "Engine/Render/Tilemap.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/View/Board/TilemapLayersID.h"
#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// How a mechanic drawn as tiles (a wall, a decoration) is painted: on which layer, with
// which tile, over the cell's 2x2 sub-cells (the filler) or on the cell itself, and with
// which shadow.
class IMechanicTileData {
public:
    virtual ~IMechanicTileData() = default;
    virtual std::type_index MechanicType() const = 0;
    virtual TilemapLayersID Layer() const = 0;
    // Null paints nothing.
    virtual std::shared_ptr<Engine::Render::Tile> GetTile(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const = 0;
    virtual bool UseFiller() const = 0;
    virtual Game::Quillon::ShadowType ShadowType() const = 0;
};

}  // namespace Game::Quillon
