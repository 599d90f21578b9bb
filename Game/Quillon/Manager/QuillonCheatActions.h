#pragma once

#include <functional>
#include <memory>

namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::Quillon {

// What the gameplay cheats ask of the rest of the level scene; the installer fills these
// in from the gameplay manager, the game-state gateway and the trick ads. An empty entry
// makes its cheat do nothing.
struct QuillonCheatActions {
    // Enters the level-play state anew for the active group's current level (source "admin").
    std::function<void()> RestartLevel;
    // Ends the level at once as won (source "admin") or lost, without waiting for animations.
    std::function<void()> ForceWin;
    std::function<void()> ForceLose;
    // The trick ads' switch that counts a rewarded ad as watched without showing it.
    std::function<bool()> SkipAdForTricks;
    std::function<void(bool)> SetSkipAdForTricks;

    // The RestartLevel entry over the game's services. Held weakly: a cheat panel may keep
    // the entry after the game has let them go, and then it does nothing. The entry is
    // started, not awaited.
    static std::function<void()> Restart(
        std::weak_ptr<Game::Interface::GameFlow::IGameStateGateway> gateway,
        std::weak_ptr<Game::Interface::Progression::IProgressionManager> progression);
};

}  // namespace Game::Quillon
