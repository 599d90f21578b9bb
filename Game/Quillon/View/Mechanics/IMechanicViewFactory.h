#pragma once

#include <memory>

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/View/Board/IMechanicTileData.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"
#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// What the board view asks of the mechanic view factory.
class IMechanicViewFactory {
public:
    virtual ~IMechanicViewFactory() = default;
    // The mechanic's view, bound to it, under the parent (none: a free root). Throws
    // std::invalid_argument when no template is configured for the mechanic's exact type.
    virtual MechanicViewPtr Create(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
                                   const std::shared_ptr<Engine::Scene::GameObject>& parent) = 0;
    // The tile data of the mechanic's exact type; null when none is configured.
    virtual std::shared_ptr<IMechanicTileData> GetTileData(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const = 0;
    // Null for None and for a type without a preset.
    virtual std::shared_ptr<Engine::Render::Tile> GetShadowTile(ShadowType type) const = 0;
};

}  // namespace Game::Quillon
