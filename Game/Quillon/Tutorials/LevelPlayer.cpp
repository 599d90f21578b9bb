/*
 * Finds the player's controller on demand through a weak reference to the scene's container and
 * caches it. Piece and IsPiece both go through Controller, so a lookup that came too early is
 * repeated on their next call.
 */
#include "Game/Quillon/Tutorials/LevelPlayer.h"

#include <exception>

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"

namespace Game::Quillon::Tutorials {

void LevelPlayer::Inject(Engine::Container::Injector& injector) {
    _scene = injector.Source().weak_from_this();
}

std::shared_ptr<PlayerMechanicController> LevelPlayer::Controller() {
    // Once found, the controller is held strongly and returned without looking at the scene again.
    if (_controller) return _controller;
    auto scene = _scene.lock();
    if (!scene) return nullptr;
    try {
        _controller = scene->TryResolve<PlayerMechanicController>();
    } catch (const std::exception&) {
        // Its factory refuses while the board is not built yet: asked again later.
    }
    return _controller;
}

std::shared_ptr<PlayerMechanic> LevelPlayer::Piece() {
    auto controller = Controller();
    return controller ? controller->Player() : nullptr;
}

bool LevelPlayer::IsPiece(const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mechanic) {
    // Without this check a null mechanic would equal a null Piece() and pass for the player's
    // piece.
    if (!mechanic) return false;
    const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> piece = Piece();
    return piece == mechanic;
}

}  // namespace Game::Quillon::Tutorials
