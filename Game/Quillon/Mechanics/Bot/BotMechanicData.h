#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"

namespace Game::Quillon {

// The stored record of a bot of kind T: its cell only.
template <class T>
class BotMechanicData : public MechanicData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
    }
    std::shared_ptr<T> ToModel() const { return std::make_shared<T>(); }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
