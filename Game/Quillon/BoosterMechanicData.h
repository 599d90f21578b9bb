#pragma once

#include <vector>

#include "Game/Quillon/BoosterMechanic.h"
#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// The stored keys every booster kind shares.
class BoosterMechanicData : public MechanicData {
public:
    bool IsInfinite = false;
    bool FixedPosition = false;
    float RespawnDelay = 0.f;
    // Not stored yet: the respawn flow that reads it comes with the board controller.
    std::vector<Engine::Scene::Vec2Int> RespawnPosition;
    int RespawnLimit = 0;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("IsInfinite", IsInfinite);
        v("FixedPosition", FixedPosition);
        v("RespawnDelay", RespawnDelay);
        v("RespawnLimit", RespawnLimit);
    }

protected:
    void ApplyTo(BoosterMechanic& booster) const {
        booster.Position = Position;
        booster.IsInfinite = IsInfinite;
        booster.FixedPosition = FixedPosition;
        booster.RespawnDelay = RespawnDelay;
        booster.RespawnPositions = RespawnPosition;
        booster.RespawnLimit = RespawnLimit;
    }
};

}  // namespace Game::Quillon
