/*
 * Reads a coin's amount and cell from level data and builds the live coin from them.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"

namespace Game::Quillon {

class CoinMechanicData final : public MechanicData {
public:
    int RewardAmount = 1;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("RewardAmount", RewardAmount);
    }

    std::shared_ptr<CoinMechanic> ToModel() const {
        auto model = std::make_shared<CoinMechanic>(RewardAmount);
        // The constructor takes just the amount, so the cell is copied here; otherwise the coin
        // would keep the default position.
        model->Position = Position;
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
