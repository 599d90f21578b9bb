#pragma once

#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// Paints the square around it clean and kills the bots standing there.
class PaintBucketMechanic final : public BoosterMechanic {
public:
    explicit PaintBucketMechanic(int radius) : _radius(radius) {}

    std::string_view AnalyticsName() const override { return "BonusPaintBucket"; }
    int Radius() const { return _radius; }

private:
    int _radius;
};

}  // namespace Game::Quillon
