#include "Game/Quillon/LevelEditor/Map/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Quillon::LevelEditor {

namespace {

// Far or undefined points (a pointer far off the board) clamp to the int range instead of
// overflowing the conversion.
int NearestCell(float coordinate, float origin, float size) {
    const double cell = std::floor(static_cast<double>((coordinate - origin) / size) + 0.5);
    if (std::isnan(cell)) return 0;
    return static_cast<int>(std::clamp(cell, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

Engine::Scene::Vec2Int Layout::WorldToGrid(float x, float y) const {
    return {NearestCell(x, Origin.x, CellSize.x), NearestCell(y, Origin.y, CellSize.y)};
}

Engine::Scene::Vec3 Layout::GridToWorld(Engine::Scene::Vec2Int position) const {
    return {Origin.x + CellSize.x * static_cast<float>(position.x),
            Origin.y + CellSize.y * static_cast<float>(position.y), static_cast<float>(position.y)};
}

}  // namespace Game::Quillon::LevelEditor
