#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Apps/LevelSession/LevelAutopilot.h"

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
// level once the game has left it, with its last outcome. Out of lives it pays for the
// refill in the restore window, as a player would; a shop opened because the payment
// failed and the daily reward window are closed again. It taps each window once. Main thread only.
class Autoplay {
public:
    explicit Autoplay(std::shared_ptr<GameComposition> game) : _game(std::move(game)) {}

    void Step();

    int Played() const { return _won + _lost; }
    int Won() const { return _won; }
    int Lost() const { return _lost; }
    // Levels entered from the home map's play button.
    int PlayedFromHome() const { return _playedFromHome; }
    // One JSON line: levels won and lost, the global level, the lives, the coins, the gems,
    // the levels entered from home and the lives refills paid.
    std::string Summary() const;

private:
    void Finish();
    void TapWindows();
    void PressPlay(const std::shared_ptr<Engine::Container::Container>& scene);
    // True the first time it is asked about this model (a window it has not tapped yet).
    bool FirstTime(const std::shared_ptr<void>& model);

    std::shared_ptr<GameComposition> _game;
    ::Game::Quillon::LevelAutopilot _pilot;
    std::weak_ptr<Engine::Container::Container> _scene;
    // The home scene whose play button it pressed.
    std::weak_ptr<Engine::Container::Container> _pressedIn;
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> _gameplay;
    std::optional<bool> _outcome;
    std::vector<std::weak_ptr<void>> _tapped;
    long _frame = 0;
    long _pressedAt = 0;
    // The play button was pressed, and the level being played was entered by it.
    bool _fromHome = false;
    bool _levelFromHome = false;
    int _won = 0;
    int _lost = 0;
    int _playedFromHome = 0;
    int _refills = 0;
};

}  // namespace Apps::Game::Composition
