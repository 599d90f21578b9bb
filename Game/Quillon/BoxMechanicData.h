#pragma once

#include <memory>

#include "Game/Quillon/BoxMechanic.h"
#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

class BoxMechanicData final : public MechanicData {
public:
    int Durability = 1;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("Durability", Durability);
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return std::make_shared<BoxMechanic>(Durability);
    }
};

}  // namespace Game::Quillon
