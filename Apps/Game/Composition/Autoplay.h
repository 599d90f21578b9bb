#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Quillon/LevelAutopilot.h"

namespace Engine::Container {
class Container;
}
namespace Game::Quillon {
class QuillonGameplayManager;
}

namespace Apps::Game::Composition {

class GameComposition;

// The desktop host's automated play-through, a tool beside the game: after every frame it
// steers the piece of the level being played (the autopilot of the level runner, through
// the level's own input), takes the rewards shown on the reward screen, and counts each
// level once the game has left it, with its last outcome. Main thread only.
class Autoplay {
public:
    explicit Autoplay(std::shared_ptr<GameComposition> game) : _game(std::move(game)) {}

    void Step();

    int Played() const { return _won + _lost; }
    int Won() const { return _won; }
    int Lost() const { return _lost; }
    // One JSON line: levels won and lost, the global level, the lives and the coins.
    std::string Summary() const;

private:
    void Finish();

    std::shared_ptr<GameComposition> _game;
    ::Game::Quillon::LevelAutopilot _pilot;
    std::weak_ptr<Engine::Container::Container> _scene;
    // The home scene whose play button it pressed.
    std::weak_ptr<Engine::Container::Container> _pressedIn;
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> _gameplay;
    std::optional<bool> _outcome;
    int _won = 0;
    int _lost = 0;
};

}  // namespace Apps::Game::Composition
