/*
 * Holds a level's cherry spawner settings and builds the spawner from them, joining the common
 * spawner setup with the two counts that only cherries use.
 */
#pragma once

#include <memory>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Quillon/Data/ExternalMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerSetupData.h"

namespace Game::Quillon {

class CherrySpawnerData final : public ExternalMechanicData, public SpawnerSetupData {
public:
    Engine::Scene::Vec2Int Position{};
    // The total wanted on the board at the start, placed cherries included: with 1 placed and a
    // goal of 5, two more are spawned to reach 3.
    int PreInstalled = 3;
    // Ticks do nothing while this many lie on the board; at 10 the spawner waits until one is
    // collected.
    int MaxCountOnBoard = 10;

    template <class V>
    void Describe(V& v) {
        v("Position", Position, Core::Json::JsonConverterVector2Int());
        DescribeSetup(v);
        v("PreInstalled", PreInstalled);
        v("MaxCountOnBoard", MaxCountOnBoard);
    }

    std::shared_ptr<CherrySpawner> ToModel() const {
        auto model = std::make_shared<CherrySpawner>(PreInstalled, MaxCountOnBoard);
        model->SetPosition(Position);
        SetupSpawner(*model);
        return model;
    }
    std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> ToExternalMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
