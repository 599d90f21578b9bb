/*
 * Reads a wall's type and size from level data and builds the model from them. The position stays
 * in the data, as the model takes no cell.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"

namespace Game::Quillon {

class DecorationMechanicData final : public MechanicData {
public:
    DecorationType Type = DecorationType::Wall01;
    // Counted in cells: {2, 3} covers six, and the default covers one.
    Engine::Scene::Vec2Int Size{1, 1};

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        // The stored key differs from the field's name, so the two must not be aligned.
        v("DecorationType", Type);
        v("Size", Size, Core::Json::JsonConverterVector2Int());
    }

    std::shared_ptr<DecorationMechanic> ToModel() const {
        return std::make_shared<DecorationMechanic>(Type, Size);
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
