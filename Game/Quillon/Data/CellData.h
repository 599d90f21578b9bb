#pragma once

#include "Core/Json/JsonConverterVector2Int.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A stored cell record of a level; the grid reads only its position.
struct CellData {
    Engine::Scene::Vec2Int Position;

    template <class V>
    void Describe(V& v) {
        v("Position", Position, Core::Json::JsonConverterVector2Int());
    }
};

}  // namespace Game::Quillon
