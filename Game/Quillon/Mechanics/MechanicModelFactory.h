#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/Data/ExternalMechanicData.h"

namespace Game::Quillon {

// Makes the run-time model of a stored board-wide record ("ExternalMechanics") for the
// level's start. Cell records make their own (ToCellMechanic).
class MechanicModelFactory {
public:
    struct ExternalModel {
        // The same model as a board mechanic, for its controller; null when it is none.
        std::shared_ptr<Game::Interface::Quillon::ICellMechanic> mechanic;
        // Null when the record makes no board-wide mechanic.
        std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> external;
    };

    // The record's model, not yet moved: its position is still the stored one.
    static ExternalModel CreateExternal(const ExternalMechanicData& data);
    // Moves the model from level-file coordinates onto the board, whose lowest corner is
    // the origin.
    static void MoveOntoBoard(Game::Interface::Quillon::IExternalBoardMechanic& model,
                              Engine::Scene::Vec2Int origin) {
        model.SetPosition(model.Position() - origin);
    }
};

}  // namespace Game::Quillon
