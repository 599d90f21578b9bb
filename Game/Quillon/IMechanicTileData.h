#pragma once

#include <memory>
#include <typeindex>

#include "Game/Quillon/ShadowType.h"

namespace Engine::Render {
struct Tile;
}
namespace Game::Interface::Quillon {
class ICellMechanic;
}

namespace Game::Quillon {

// How the board view draws a mechanic kind as tiles instead of a view of its own.
class IMechanicTileData {
public:
    virtual ~IMechanicTileData() = default;

    // The exact mechanic class it serves.
    virtual std::type_index MechanicType() const = 0;
    // The tilemap layer the tile goes to.
    virtual int Layer() const = 0;
    // Null: no tile for this mechanic.
    virtual std::shared_ptr<Engine::Render::Tile> GetTile(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const = 0;
    virtual bool UseFiller() const = 0;
    virtual Game::Quillon::ShadowType ShadowType() const = 0;
};

}  // namespace Game::Quillon
