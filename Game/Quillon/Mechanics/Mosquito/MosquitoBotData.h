/*
 * The stored form of a mosquito bot, which adds no fields to those the common bot data describes.
 */
#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"

namespace Game::Quillon {

class MosquitoBotData final : public BotMechanicData<MosquitoBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<MosquitoBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
