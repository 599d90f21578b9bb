/*
 * Mirrors changes in a board model onto its view. Attaching builds the view's cells and then
 * subscribes to the model; after that each signal runs a handler that checks the view is still
 * alive and forwards the change to it. Detaching ends the subscriptions but leaves the view as it
 * stands, and destruction detaches too.
 */
#include "Game/Quillon/View/Board/BoardViewBinding.h"

#include "Engine/Scene/Object.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/IStartupMechanicView.h"

namespace Game::Quillon {

namespace {

// The alive check is separate from the lock because a shared pointer can still be held to an
// object the scene has already destroyed. Callers get null in both cases.
std::shared_ptr<QuillonBoardView> Live(const std::weak_ptr<QuillonBoardView>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

}  // namespace

BoardViewBinding::BoardViewBinding(const std::shared_ptr<QuillonBoardView>& view,
                                   std::shared_ptr<MechanicBoard> board)
    : _view(view), _board(std::move(board)) {}

BoardViewBinding::~BoardViewBinding() {
    Detach();
}

// A second call while attached does nothing, so no handler is connected twice. The owning
// shared_ptr must already exist: without it weak_from_this gives an empty pointer and the handlers
// would do nothing.
void BoardViewBinding::Attach() {
    auto view = Live(_view);
    if (!view || _attached) return;
    const auto& grid = _board->Grid();
    view->CreateBoard({grid->Width(), grid->Height()});
    _attached = true;
    // Weak: a handler that drops the binding must not leave a later handler of the same
    // dispatch with a dead one.
    std::weak_ptr<BoardViewBinding> weak = weak_from_this();
    _moved = _board->OnMechanicMoved().Connect(
        [weak](const MechanicBoard::MechanicPtr& mechanic, Vec2Int from, Vec2Int to) {
            if (auto self = weak.lock()) self->OnMoved(mechanic, from, to);
        });
    _added =
        _board->OnMechanicAdded().Connect([weak](const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
            if (auto self = weak.lock()) self->OnAdded(mechanic, cell);
        });
    _removed =
        _board->OnMechanicRemoved().Connect([weak](const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
            if (auto self = weak.lock()) self->OnRemoved(mechanic, cell);
        });
    for (const Vec2Int position : grid->GetAllPositions()) {
        auto cell = grid->Item(position);
        if (!cell) continue;
        // The handler is kept by the cell's own signal, so a strong pointer here would let the
        // cell keep itself alive.
        std::weak_ptr<CellModel> weakCell = cell;
        _highlights.push_back(cell->OnChangeHighlight().Connect([weak, weakCell, position] {
            auto self = weak.lock();
            auto target = self ? Live(self->_view) : nullptr;
            auto model = weakCell.lock();
            // The signal carries no value, so the type is read from the model when it fires.
            if (target && model) target->HighlightCell(position, model->HighlightType());
        }));
    }
}

void BoardViewBinding::Detach() {
    if (!_attached) return;
    _attached = false;
    _moved.Disconnect();
    _added.Disconnect();
    _removed.Disconnect();
    _highlights.clear();
}

void BoardViewBinding::OnMoved(const MechanicBoard::MechanicPtr& mechanic, Vec2Int from, Vec2Int to) {
    auto view = Live(_view);
    if (!view || !mechanic) return;
    // The view is still filed under the cell it leaves: for a move from {1,2} to {3,2} it is
    // looked up at {1,2}, then transferred. With no view there, the move is skipped.
    auto cell = view->GetCellView(from);
    auto mechanicView = cell ? cell->GetMechanicView(*mechanic) : nullptr;
    if (mechanicView) view->TransferMechanicView(mechanicView, from, to);
}

// A mechanic added once the board is built arrives during play: its view starts up at once.
void BoardViewBinding::OnAdded(const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
    auto view = Live(_view);
    if (!view) return;
    auto added = view->AddNormalMechanic(cell, mechanic);
    if (!added) return;
    if (auto startup = FindViewAbility<IStartupMechanicView>(*added)) startup->Startup();
}

void BoardViewBinding::OnRemoved(const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
    if (auto view = Live(_view)) view->RemoveMechanicView(cell, mechanic);
}

}  // namespace Game::Quillon
