#pragma once

#include <memory>

#include "Game/Quillon/BoosterMechanicController.h"
#include "Game/Quillon/PlayerMechanic.h"
#include "Game/Quillon/SpeedUpMechanic.h"

namespace Game::Quillon {

class SpeedUpMechanicController final : public BoosterMechanicController<SpeedUpMechanic> {
public:
    // The piece is held weakly: it belongs to the board, not to its boosters.
    explicit SpeedUpMechanicController(std::weak_ptr<PlayerMechanic> player) : _player(std::move(player)) {}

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
