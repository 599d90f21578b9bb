#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon::LevelEditor {

// Grid to world mapping of the open level: column to the right, row upwards, the row
// number as depth so that lower rows draw in front.
struct Layout {
    Engine::Scene::Vec2 CellSize{1.f, 1.f};
    Engine::Scene::Vec2 Origin{};

    // The nearest cell centre per axis; an exact half rounds upwards.
    Engine::Scene::Vec2Int WorldToGrid(float x, float y) const;
    Engine::Scene::Vec3 GridToWorld(Engine::Scene::Vec2Int position) const;
};

}  // namespace Game::Quillon::LevelEditor
