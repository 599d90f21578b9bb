#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"

namespace Game::Quillon {

class SpeedUpMechanicController final : public BoosterMechanicController<SpeedUpMechanic> {
public:
    // The piece is held weakly: it belongs to the board, not to its boosters. Without one,
    // the level's piece is taken from the board when the level initialises: the controller
    // is made before the board is filled.
    explicit SpeedUpMechanicController(std::weak_ptr<PlayerMechanic> player = {})
        : _player(std::move(player)) {}

    // The boosters learn their cells; the piece is the first in grid order, the one the
    // piece's controller steers.
    void Initialize() override {
        BoosterMechanicController::Initialize();
        if (!_player.expired() || !Level().board) return;
        for (const auto& spot : Level().board->Grid()->GetMechanicSpots<PlayerMechanic>()) {
            _player = spot.Mechanic;
            break;
        }
    }

protected:
    void ActivateBooster(SpeedUpMechanic& booster) override {
        if (auto player = _player.lock())
            player->ActivateSpeedUp(booster.SpeedUpCellCount(), booster.SpeedUpPercent());
        booster.ActivateMechanic();
    }

private:
    std::weak_ptr<PlayerMechanic> _player;
};

}  // namespace Game::Quillon
