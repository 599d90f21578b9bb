/*
 * Stored form of one teleport end: Describe adds the group to the base fields, and ToModel passes
 * it to a new mechanic.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"

namespace Game::Quillon {

class TeleportMechanicData final : public MechanicData {
public:
    // The same default as the TeleportMechanic constructor; keep the two equal.
    TeleportMechanicGroupType GroupType = TeleportMechanicGroupType::Group1;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("GroupType", GroupType);
    }

    std::shared_ptr<TeleportMechanic> ToModel() const {
        return std::make_shared<TeleportMechanic>(GroupType);
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
