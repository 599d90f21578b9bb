#pragma once

#include <optional>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"

namespace Engine::Container {
class Container;
}

namespace Game::Quillon {

class IQuillonGrid;
class LevelSession;

// Steers the cleaner piece of a headless level toward the nearest dirty cell it can reach
// (or a carpet still to walk over, or a box to bump into):
// the nearest by walking distance, the way to it by the board's path finding. It decides
// once per cell, for the cell the piece is heading to, so a turn is given while the step
// into that cell is still running. A tool for tests and benchmarks, not a game feature.
class LevelAutopilot {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using Direction = Game::Interface::Quillon::Direction;

    // One frame: swipes when the piece needs a new direction. Does nothing before the
    // level has started or after it ended.
    void Steer(LevelSession& session);
    // The same for a level scene's container (the level-play state's): the piece's input is
    // the scene's IJoystickInput.
    void Steer(Engine::Container::Container& scene);

    // The direction of the first step from `from` toward the nearest reachable cell that
    // is not cleaned; none when every reachable cell is clean.
    static std::optional<Direction> NextDirection(const IQuillonGrid& grid, Vec2Int from);
    // The input vector that a swipe in that direction gives.
    static Engine::Scene::Vec2 InputFor(Direction direction);

private:
    std::optional<Vec2Int> _decidedFor;
};

}  // namespace Game::Quillon
