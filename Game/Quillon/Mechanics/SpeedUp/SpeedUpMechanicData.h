/*
 * Stores the speed-up's cell count and percentage beside the common booster keys, and turns them
 * into a live booster.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Booster/BoosterMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"

namespace Game::Quillon {

class SpeedUpMechanicData final : public BoosterMechanicData {
public:
    // A fresh record speeds the piece up by 25 percent for 5 cells.
    int SpeedUpCellCount = 5;
    int SpeedUpPercent = 25;

    template <class V>
    void Describe(V& v) {
        BoosterMechanicData::Describe(v);
        v("SpeedUpCellCount", SpeedUpCellCount);
        v("SpeedUpPercent", SpeedUpPercent);
    }

    std::shared_ptr<SpeedUpMechanic> ToModel() const {
        auto model = std::make_shared<SpeedUpMechanic>(SpeedUpCellCount, SpeedUpPercent);
        // The constructor takes only the two speed-up numbers; the base record applies its part
        // here.
        ApplyTo(*model);
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
