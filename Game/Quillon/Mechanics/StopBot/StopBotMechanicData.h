/*
 * Stored form of the freeze booster: Describe lists its fields for a visitor, and ToModel builds
 * the board mechanic from them.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Booster/BoosterMechanicData.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"

namespace Game::Quillon {

class StopBotMechanicData final : public BoosterMechanicData {
public:
    // Whole seconds in the stored level.
    int Duration = 5;

    template <class V>
    void Describe(V& v) {
        BoosterMechanicData::Describe(v);
        v("Duration", Duration);
    }

    std::shared_ptr<StopBotMechanic> ToModel() const {
        auto model = std::make_shared<StopBotMechanic>(Duration);
        // The constructor takes only Duration, so the base class applies its own part to the
        // finished model here.
        ApplyTo(*model);
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
