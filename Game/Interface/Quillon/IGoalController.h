#pragma once

namespace Game::Interface::Quillon {

// What the level asks of one goal of the running level; the goal kinds add their counters
// and presentation.
class IGoalController {
public:
    virtual ~IGoalController() = default;

    virtual bool IsCompleted() const = 0;
};

}  // namespace Game::Interface::Quillon
