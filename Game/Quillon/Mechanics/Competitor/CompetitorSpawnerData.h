#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicData.h"

namespace Game::Quillon {

// The speed ratio is stored under "PreInstalled", as the level files have it.
class CompetitorSpawnerData final : public SpawnerMechanicData<CompetitorSpawner> {
public:
    float SpeedRatio = 0.f;

    template <class V>
    void Describe(V& v) {
        SpawnerMechanicData<CompetitorSpawner>::Describe(v);
        v("PreInstalled", SpeedRatio);
    }

protected:
    std::shared_ptr<CompetitorSpawner> MakeSpawner() const override {
        return std::make_shared<CompetitorSpawner>(SpeedRatio);
    }
};

}  // namespace Game::Quillon
