/*
 * Stored form of a tank; it adds no field to those the common bot data describes.
 */
#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicData.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"

namespace Game::Quillon {

class TankBotData final : public BotMechanicData<TankBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<TankBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
