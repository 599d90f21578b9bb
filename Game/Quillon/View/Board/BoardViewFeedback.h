#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanicController.h"
#include "Game/Quillon/View/Mechanics/IMovingMechanicView.h"

namespace Game::Quillon {

class PlayerMechanicController;
class QuillonBoardView;

// Hands what the controllers announce to the views on the board: the piece's stop and jumps,
// the bots' jumps and a fired mechanic's activation. The board view is held weakly (it goes
// with the level's scene); the subscriptions end with this object. Main thread only.
class BoardViewFeedback {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using Mechanic = Game::Interface::Quillon::ICellMechanic;

    explicit BoardViewFeedback(const std::shared_ptr<QuillonBoardView>& view) : _view(view) {}
    BoardViewFeedback(const BoardViewFeedback&) = delete;
    BoardViewFeedback& operator=(const BoardViewFeedback&) = delete;

    void Follow(PlayerMechanicController& controller);
    template <class T>
    void Follow(BotMechanicController<T>& controller) {
        _connections.push_back(controller.OnTeleportAnimation().Connect(
            [this](const T& bot, Vec2Int from) { PlayTeleport(bot, from); }));
    }

    // The view of the mechanic at the cell plays its activation, when it has one.
    void Activate(const Mechanic& mechanic, Vec2Int cell) const;

private:
    std::shared_ptr<QuillonBoardView> Live() const;
    // The mover's view, where it now stands, plays its jump from the entry teleport.
    void PlayTeleport(const Mechanic& mover, Vec2Int entry) const;

    std::weak_ptr<QuillonBoardView> _view;
    std::vector<Engine::Runtime::Connection> _connections;
};

}  // namespace Game::Quillon
