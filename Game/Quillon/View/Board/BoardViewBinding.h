#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Model/CellModel.h"

namespace Game::Quillon {

class QuillonBoardView;

// Builds the board view from the level's grid and then keeps it following the board's
// model: mechanics added, moved from cell to cell and removed, and cells cleaned or
// dirtied. The view is held weakly: a board torn down with its scene stops the following.
// Always owned by a shared_ptr: its handlers hold it weakly. Main thread only.
class BoardViewBinding : public std::enable_shared_from_this<BoardViewBinding> {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    BoardViewBinding(const std::shared_ptr<QuillonBoardView>& view, std::shared_ptr<MechanicBoard> board);
    ~BoardViewBinding();
    BoardViewBinding(const BoardViewBinding&) = delete;
    BoardViewBinding& operator=(const BoardViewBinding&) = delete;

    // CreateBoard with the grid's size, then the subscriptions (the start cell's own
    // highlight is set while building, before the view follows highlights).
    void Attach();
    void Detach();

private:
    void OnMoved(const MechanicBoard::MechanicPtr& mechanic, Vec2Int from, Vec2Int to);
    void OnAdded(const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell);
    void OnRemoved(const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell);

    std::weak_ptr<QuillonBoardView> _view;
    std::shared_ptr<MechanicBoard> _board;
    bool _attached = false;
    Engine::Runtime::Connection _moved;
    Engine::Runtime::Connection _added;
    Engine::Runtime::Connection _removed;
    std::vector<Engine::Runtime::Connection> _highlights;
};

}  // namespace Game::Quillon
