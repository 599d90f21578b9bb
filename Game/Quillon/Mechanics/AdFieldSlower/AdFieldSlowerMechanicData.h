/*
 * Stores a slower's two times as whole seconds beside the common booster data, and builds the
 * mechanic from them, casting to the floats that the controller adds up and counts down.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicData.h"

namespace Game::Quillon {

class AdFieldSlowerMechanicData final : public BoosterMechanicData {
public:
    // Whole seconds in the stored level.
    int Duration = 5;
    int Cooldown = 5;

    template <class V>
    void Describe(V& v) {
        // The base members are described first, so the common booster fields come before these
        // two.
        BoosterMechanicData::Describe(v);
        v("Duration", Duration);
        v("Cooldown", Cooldown);
    }

    std::shared_ptr<AdFieldSlowerMechanic> ToModel() const {
        auto model = std::make_shared<AdFieldSlowerMechanic>(static_cast<float>(Duration),
                                                             static_cast<float>(Cooldown));
        ApplyTo(*model);
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
