/*
 * Holds the stored settings of a cherry spawner and turns them into the live one. Describe names
 * the keys, and ToModel builds a new spawner from the current values on each call.
 */
#pragma once

#include <memory>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Quillon/CherrySpawner.h"
#include "Game/Quillon/ExternalMechanicData.h"

namespace Game::Quillon {

class CherrySpawnerData final : public ExternalMechanicData {
public:
    Engine::Scene::Vec2Int Position{};
    int SpawnDelay = 1;
    int RespawnDelay = 3;
    bool RespawnLock = true;
    // Below 1 means no limit; when the spawner controller enables spawning, it replaces this with
    // the cherries the goal still needs.
    int SpawnLimit = 0;
    int PreInstalled = 3;
    int MaxCountOnBoard = 10;

    template <class V>
    void Describe(V& v) {
        v("Position", Position, Core::Json::JsonConverterVector2Int());
        v("SpawnDelay", SpawnDelay);
        v("RespawnDelay", RespawnDelay);
        v("RespawnLock", RespawnLock);
        v("SpawnLimit", SpawnLimit);
        v("PreInstalled", PreInstalled);
        v("MaxCountOnBoard", MaxCountOnBoard);
    }

    std::shared_ptr<CherrySpawner> ToModel() const {
        auto model = std::make_shared<CherrySpawner>(PreInstalled, MaxCountOnBoard);
        model->SetPosition(Position);
        // The delays are stored as whole numbers, while the spawner counts in float.
        model->Setup(static_cast<float>(SpawnDelay), static_cast<float>(RespawnDelay), RespawnLock,
                     SpawnLimit);
        return model;
    }
};

}  // namespace Game::Quillon
