/*
 * Turns controller signals into animations on mechanic views. Views are not cached: each call
 * searches the board as it is at that moment, and if the board, cell, view or ability is absent
 * the animation is skipped. The piece's and the bots' jumps end in the same teleport routine.
 */
#include "Game/Quillon/View/Board/BoardViewFeedback.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/IActivateAbility.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/PlayerMechanicView.h"

namespace Game::Quillon {

// A board that is alive but not yet built counts as absent, so callers go on to its cells only
// once it is built.
std::shared_ptr<QuillonBoardView> BoardViewFeedback::Live() const {
    auto view = _view.lock();
    return view && Engine::Scene::IsAlive(view) && view->IsBuilt() ? view : nullptr;
}

// The handlers use this object directly, so their connections must not outlive it. Each call adds
// new connections.
void BoardViewFeedback::Follow(PlayerMechanicController& controller) {
    // The piece's view is looked up at each call: a jump gives the piece a new one.
    auto piece = [this]() -> std::shared_ptr<PlayerMechanicView> {
        auto board = Live();
        if (!board) return nullptr;
        // Scans column by column and stops at the first match: {0,0}, {0,1} and so on, then {1,0}.
        for (int x = 0; x < board->Size().x; ++x) {
            for (int y = 0; y < board->Size().y; ++y) {
                auto cell = board->GetCellView({x, y});
                if (!cell) continue;
                for (const auto& view : cell->Views()) {
                    if (auto player = FindViewAbility<PlayerMechanicView>(*view)) return player;
                }
            }
        }
        return nullptr;
    };
    _connections.push_back(controller.OnStopAnimation().Connect([piece] {
        if (auto view = piece()) view->PlayStopAnimation();
    }));
    _connections.push_back(controller.OnTeleportAnimation().Connect([this, piece](Vec2Int from) {
        auto view = piece();
        auto board = Live();
        if (view && board && view->Model()) PlayTeleport(*view->Model(), from);
    }));
}

void BoardViewFeedback::Activate(const Mechanic& mechanic, Vec2Int cell) const {
    auto board = Live();
    auto cellView = board ? board->GetCellView(cell) : nullptr;
    auto view = cellView ? cellView->GetMechanicView(mechanic) : nullptr;
    if (!view) return;
    if (auto ability = FindViewAbility<IActivateAbility>(*view)) ability->Activate();
}

void BoardViewFeedback::PlayTeleport(const Mechanic& mover, Vec2Int entry) const {
    auto board = Live();
    if (!board) return;
    // The signal gives only the cell the mover left, so its present cell is found by searching for
    // the mechanic itself.
    auto cell = board->GetCellViewWithMechanic(mover);
    auto view = cell ? cell->GetMechanicView(mover) : nullptr;
    auto moving = view ? FindViewAbility<IMovingMechanicView>(*view) : nullptr;
    if (!moving) return;
    // Where the entry teleport's view stands, else the entry cell's centre.
    Engine::Scene::Vec3 at = board->GetWorldCellCenter(entry);
    // For a jump from {2,3}, the centre of {2,3} is replaced by the position of the first view
    // there whose mechanic is a teleport, since that view may stand off centre. Other mechanics in
    // the cell are passed over.
    if (auto entryCell = board->GetCellView(entry)) {
        for (const auto& other : entryCell->Views()) {
            if (std::dynamic_pointer_cast<TeleportMechanic>(other->GetMechanic())) {
                at = other->ViewComponent().GetTransform()->Position();
                break;
            }
        }
    }
    moving->PlayTeleportAnimation(at);
}

}  // namespace Game::Quillon
