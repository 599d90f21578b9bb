#pragma once

#include <optional>
#include <string>

namespace Game::Interface::Quillon {

// The goals of the running level, as the level's start and end read them.
class IGoalsManager {
public:
    virtual ~IGoalsManager() = default;

    // True when every registered goal is complete (also when none is registered).
    virtual bool AllGoalsCompleted() const = 0;
    // Why preparing the goals stopped (naming the goal that failed to load); empty when every
    // goal of the level was registered. A level whose goals failed never starts: with goals
    // missing, AllGoalsCompleted would count it as won.
    virtual std::optional<std::string> LoadError() const = 0;
};

}  // namespace Game::Interface::Quillon
