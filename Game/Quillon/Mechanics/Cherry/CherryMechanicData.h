#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"

namespace Game::Quillon {

// A cherry placed by the level itself (the cherry spawner adds the others).
class CherryMechanicData final : public MechanicData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
    }

    std::shared_ptr<CherryMechanic> ToModel() const {
        auto model = std::make_shared<CherryMechanic>();
        model->Position = Position;
        return model;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
