#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/IMechanicController.h"

namespace Game::Quillon {

// A controller whose mechanics answer board taps.
class IMechanicClickController {
public:
    virtual ~IMechanicClickController() = default;

    virtual void OnClick(const IMechanicController::CellMechanicPtr& mechanic,
                         Engine::Scene::Vec2Int position) = 0;
};

}  // namespace Game::Quillon
