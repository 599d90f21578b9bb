/*
 * Gives MosquitoBot a concrete data type that describes exactly what the common bot data
 * describes.
 */
#pragma once

#include "Game/Quillon/BotMechanicData.h"
#include "Game/Quillon/MosquitoBot.h"

namespace Game::Quillon {

class MosquitoBotData final : public BotMechanicData<MosquitoBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<MosquitoBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
