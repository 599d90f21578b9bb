#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"

namespace Game::Quillon {

// The stored form of a durable mechanic `M`: its hits.
template <class M>
class DurableMechanicData : public MechanicData {
public:
    int Durability = 1;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("Durability", Durability);
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return std::make_shared<M>(Durability);
    }
};

}  // namespace Game::Quillon
