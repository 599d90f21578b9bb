#pragma once

#include <memory>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// Base of the stored mechanic records of a level: each stands on one cell. The record
// kinds are registered polymorphic classes; an entry naming no registered kind is dropped
// when the level is read.
class MechanicData : public virtual Core::Json::JsonPolymorphicBase {
public:
    Engine::Scene::Vec2Int Position;

    // A new, independent runtime mechanic of this entry, for the level's start; each kind
    // also offers it typed as ToModel.
    virtual std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const = 0;

    template <class V>
    void Describe(V& v) {
        v("Position", Position, Core::Json::JsonConverterVector2Int());
    }
};

}  // namespace Game::Quillon
