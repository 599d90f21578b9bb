#pragma once

#include "Core/Json/JsonConverterVector2Int.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Base of the stored mechanic records of a level: each stands on one cell. The record
// kinds are registered polymorphic classes; an entry naming no registered kind is dropped
// when the level is read.
class MechanicData : public virtual Core::Json::JsonPolymorphicBase {
public:
    Engine::Scene::Vec2Int Position;

    template <class V>
    void Describe(V& v) {
        v("Position", Position, Core::Json::JsonConverterVector2Int());
    }
};

}  // namespace Game::Quillon
