#pragma once

#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

class PaintMechanicController {
public:
    // One level tick for one mark: the delay runs out first; the tick that takes it below 0
    // cleans the cell, and so does every tick after it.
    static void Tick(PaintMechanic& mark, const IQuillonGrid& grid, float delta);
    // Marks the cell as cleaned unless a CellLock mechanic keeps its highlight.
    static void HighlightCell(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell);
};

}  // namespace Game::Quillon
