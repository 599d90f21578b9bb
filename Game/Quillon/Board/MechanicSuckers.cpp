/*
 * Gathers the suckers among the placed mechanics, sorts them, then lets each one pull what it
 * accepts out of the cell models. What one sucker takes has left its cell before the next one
 * looks, so the sort decides who gets a mechanic that two of them could reach.
 */
#include "Game/Quillon/Board/MechanicSuckers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Game/Quillon/Board/IBasicMechanicSucker.h"
#include "Game/Quillon/Board/IShapedMechanicSucker.h"
#include "Game/Quillon/Model/CellModel.h"

namespace Game::Quillon {

namespace {

using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

// Sucker and Self are one object seen through two interfaces, borrowed from the caller's spots for
// the length of Apply.
struct SuckerSpot {
    Engine::Scene::Vec2Int Position;
    IMechanicsSucker* Sucker;
    const Game::Interface::Quillon::ICellMechanic* Self;
};

// Takes from one cell what the sucker accepts, asked in the cell's order over a copy of its
// list (a sucker may look at the board while it decides), then removes what it took.
template <class Accept>
void SuckCell(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell, const SuckerSpot& sucker,
              std::vector<CellMechanicPtr>& scratch, Accept accept) {
    const auto model = grid.Item(cell);
    if (!model) return;
    const std::vector<CellMechanicPtr> mechanics(model->Mechanics().begin(), model->Mechanics().end());
    scratch.clear();
    for (const auto& mechanic : mechanics) {
        if (mechanic.get() != sucker.Self && accept(mechanic)) scratch.push_back(mechanic);
    }
    // Removal waits until the whole cell has been asked, so during its decisions the sucker still
    // finds the mechanics it has already accepted on the cell.
    for (const auto& mechanic : scratch) model->RemoveMechanic(mechanic);
    scratch.clear();
}

}  // namespace

void MechanicSuckers::Apply(std::span<const MechanicSpot<>> spots, const IQuillonGrid& grid) {
    std::vector<SuckerSpot> suckers;
    for (const auto& spot : spots) {
        if (auto* sucker = dynamic_cast<IMechanicsSucker*>(spot.Mechanic.get()))
            suckers.push_back({spot.Position, sucker, spot.Mechanic.get()});
    }
    // Priorities 0, 10, 10 run as 10, 10, 0; a plain sort could swap the two tens.
    std::stable_sort(suckers.begin(), suckers.end(), [](const SuckerSpot& a, const SuckerSpot& b) {
        return a.Sucker->Priority() > b.Sucker->Priority();
    });
    std::vector<CellMechanicPtr> scratch;
    for (const auto& sucker : suckers) {
        // Shaped is tested first, so a sucker of both kinds is handled as shaped only.
        if (auto* shaped = dynamic_cast<IShapedMechanicSucker*>(sucker.Sucker)) {
            for (const Engine::Scene::Vec2Int offset : shaped->GetPoints()) {
                // A sucker at (2, 3) with offset (1, 0) empties cell (3, 3), but is told the
                // offset, not the cell.
                SuckCell(grid, sucker.Position + offset, sucker, scratch,
                         [&](const CellMechanicPtr& mechanic) {
                             return shaped->TrySuckMechanic(mechanic, offset);
                         });
            }
        } else if (auto* basic = dynamic_cast<IBasicMechanicSucker*>(sucker.Sucker)) {
            SuckCell(grid, sucker.Position, sucker, scratch,
                     [&](const CellMechanicPtr& mechanic) { return basic->TrySuckMechanic(mechanic); });
        }
    }
}

}  // namespace Game::Quillon
