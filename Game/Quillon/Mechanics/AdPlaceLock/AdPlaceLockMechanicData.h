#pragma once

#include <memory>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"

namespace Game::Quillon {

// The stored record of the ad-locked area: its origin (the lowest corner) and its size.
class AdPlaceLockMechanicData final : public MechanicData {
public:
    Engine::Scene::Vec2Int Size{1, 1};

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("Size", Size, Core::Json::JsonConverterVector2Int());
    }

    std::vector<Engine::Scene::Vec2Int> GetPoints() const {
        return AdPlaceLockMechanic(Position, Size).GetAbsolutePoints();
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return std::make_shared<AdPlaceLockMechanic>(Position, Size);
    }
};

}  // namespace Game::Quillon
