/*
 * Works out the cells a record would cover at a proposed size by asking a temporary runtime
 * mechanic, leaving the record unchanged.
 */
#include "Game/Quillon/LevelEditor/Mechanics/MechanicResize.h"

namespace Game::Quillon::LevelEditor {

std::vector<Engine::Scene::Vec2Int> CoveredCells(const AdPlaceLockMechanicData& record,
                                                 Engine::Scene::Vec2Int size) {
    return AdPlaceLockMechanic(record.Position, size).GetAbsolutePoints();
}

std::vector<Engine::Scene::Vec2Int> CoveredCells(const DecorationMechanicData& record,
                                                 Engine::Scene::Vec2Int size) {
    std::vector<Engine::Scene::Vec2Int> cells;
    // A decoration is built without a position, so the record's cell is passed in here instead.
    for (auto cell : DecorationMechanic(record.Type, size).GetAbsolutePoints(record.Position))
        cells.push_back(cell);
    return cells;
}

}  // namespace Game::Quillon::LevelEditor
