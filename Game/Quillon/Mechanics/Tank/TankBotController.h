#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"

namespace Game::Quillon {

// Moves tanks like common bots and keeps each tank's one trace on the cell it enters.
class TankBotController : public BotMechanicController<TankBot> {
public:
    using BotMechanicController<TankBot>::BotMechanicController;

    void Initialize() override;
    void Tick(TankBot& tank, float delta) override;
    void OnMoveFinished(TankBot& tank) override;
    void OnNewMove(TankBot& tank) override;
    // Refused while a player piece stands on the exit at the start of its step.
    bool CanBeUsed(const MechanicSpot<TeleportMechanic>& exit) const override;
    // The tank may drive into its next cell: no player piece there, or one that can be
    // pushed into a walkable, non-solid cell beyond.
    bool MayPush(const TankBot& tank) const;
};

}  // namespace Game::Quillon
