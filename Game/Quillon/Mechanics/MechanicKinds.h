#pragma once

#include <vector>

#include "Game/Quillon/Mechanics/MechanicKind.h"

namespace Game::Quillon {

// Every mechanic kind of the game. Adding a kind is its registration in its folder and its
// line in All; the level reader, the goal factory, the installer and the board's looks follow.
class MechanicKinds {
public:
    // In the order the kinds' controllers join the level (the order of Initialize and of the
    // controller-wide ticks).
    static const std::vector<MechanicKind>& All();

    // Each kind's stored classes, and their goals' controllers; idempotent.
    static void RegisterTypes();
    static void RegisterGoals();
    // Each kind's bots' usual tuning, in kind order.
    static std::vector<BotConfig> DefaultBotConfigs();
};

}  // namespace Game::Quillon
