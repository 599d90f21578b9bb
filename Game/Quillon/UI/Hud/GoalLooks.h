#pragma once

#include <memory>

#include "Game/Quillon/Goals/GoalsConfig.h"

namespace Game::Quillon {

// How each goal kind shows: its progress view template, title, description and icon.
class GoalLooks {
public:
    // A configuration with one descriptor ("<Goal>Descriptor") per goal kind.
    static std::shared_ptr<GoalsConfig> DefaultConfig();
};

}  // namespace Game::Quillon
