/*
 * Places elements along a line by multiplying one offset by the index: an offset of (2, 0, 0) puts
 * element 3 at (6, 0, 0).
 */
#pragma once

#include "Game/Quillon/View/WorldLayout/ElementLayoutProvider.h"

namespace Game::Quillon {

// Elements one fixed offset apart.
class FixedLayoutProvider final : public ElementLayoutProvider {
public:
    void SetElementOffset(Engine::Scene::Vec3 offset) { _elementOffset = offset; }
    Engine::Scene::Vec3 GetElementPosition(int index) const override {
        return _elementOffset * static_cast<float>(index);
    }

private:
    Engine::Scene::Vec3 _elementOffset{};
};

}  // namespace Game::Quillon
