/*
 * Holds a bucket's radius as data, shows it to a visitor after the base class's members, and
 * builds a new mechanic from it on each conversion.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Booster/BoosterMechanicData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"

namespace Game::Quillon {

class PaintBucketMechanicData final : public BoosterMechanicData {
public:
    int Radius = 2;

    template <class V>
    void Describe(V& v) {
        BoosterMechanicData::Describe(v);
        v("Radius", Radius);
    }

    std::shared_ptr<PaintBucketMechanic> ToModel() const {
        // The mechanic has no setter for its radius, so it must be given here.
        auto model = std::make_shared<PaintBucketMechanic>(Radius);
        ApplyTo(*model);
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
