#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Board/IMechanicsSucker.h"

namespace Game::Quillon {

// A sucker covering a shape of cells.
class IShapedMechanicSucker : public virtual IMechanicsSucker {
public:
    // The shape's cells as offsets from the sucker's own cell, in the order they are taken.
    virtual std::vector<Engine::Scene::Vec2Int> GetPoints() const = 0;
    // True when the sucker took the mechanic lying at that offset into itself.
    virtual bool TrySuckMechanic(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
                                 Engine::Scene::Vec2Int offset) = 0;
};

}  // namespace Game::Quillon
