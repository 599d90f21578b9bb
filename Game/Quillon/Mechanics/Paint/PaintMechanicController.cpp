/*
 * Runs one paint mark per call: while its delay lasts it counts down, and afterwards its cell is
 * highlighted as the player's.
 */
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"

namespace Game::Quillon {

void PaintMechanicController::Tick(PaintMechanic& mark, const IQuillonGrid& grid, float delta) {
    if (mark.Delay() > 0.f) {
        mark.SetDelay(mark.Delay() - delta);
        // A delay that lands on exactly 0 paints nothing yet; the next tick does.
        if (mark.Delay() < 0.f) {
            mark.SetDelay(0.f);
            HighlightCell(grid, mark.Position());
        }
        return;
    }
    HighlightCell(grid, mark.Position());
}

void PaintMechanicController::HighlightCell(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell) {
    auto model = grid.Item(cell);
    if (!model || model->IsLocked()) return;
    model->SetHighlight(Game::Interface::Quillon::HighlightType::Player);
}

}  // namespace Game::Quillon
