/*
 * Turns a catwalk entry of the level data into a new mechanic for the board.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"

namespace Game::Quillon {

class CatwalkMechanicData final : public MechanicData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
    }

    // Copies nothing over: CatwalkMechanic has no field of its own to take a position.
    std::shared_ptr<CatwalkMechanic> ToModel() const { return std::make_shared<CatwalkMechanic>(); }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
