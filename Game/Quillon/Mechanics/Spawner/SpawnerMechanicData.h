#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerSetupData.h"

namespace Game::Quillon {

// The stored record of a spawner of kind T; ToModel makes the spawner and sets it up.
template <class T>
class SpawnerMechanicData : public MechanicData, public SpawnerSetupData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        DescribeSetup(v);
    }

    std::shared_ptr<T> ToModel() const {
        auto spawner = MakeSpawner();
        SetupSpawner(*spawner);
        return spawner;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }

protected:
    virtual std::shared_ptr<T> MakeSpawner() const { return std::make_shared<T>(); }
};

}  // namespace Game::Quillon
