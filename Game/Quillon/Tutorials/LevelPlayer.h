#pragma once

#include <memory>

namespace Engine::Container {
class Container;
class Injector;
}  // namespace Engine::Container
namespace Game::Interface::Quillon {
class IMovingMechanic;
}
namespace Game::Quillon {
class PlayerMechanic;
class PlayerMechanicController;
}  // namespace Game::Quillon

namespace Game::Quillon::Tutorials {

// The level's player piece for a tutorial script, found when first asked: the level's
// controllers are made once its board exists, after the tutorials have been created.
class LevelPlayer {
public:
    // Keeps the scene's container, weakly.
    void Inject(Engine::Container::Injector& injector);

    // Null until the level's board exists.
    std::shared_ptr<PlayerMechanicController> Controller();
    std::shared_ptr<PlayerMechanic> Piece();
    // Whether the mechanic is the piece the player steers.
    bool IsPiece(const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mechanic);

private:
    std::weak_ptr<Engine::Container::Container> _scene;
    std::shared_ptr<PlayerMechanicController> _controller;
};

}  // namespace Game::Quillon::Tutorials
