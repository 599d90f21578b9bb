#pragma once

#include <memory>
#include <vector>

#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Bot/BotSpawnLock.h"
#include "Game/Quillon/Mechanics/MechanicControllers.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Quillon {

struct LevelControllerSettings {
    std::shared_ptr<IJoystickInput> joystick;
    std::vector<BotConfig> botConfigs;
    BotSpawnLock spawnLock;
};

// Adds the controllers of the piece, the bots, their spawners, the hatches and the spawn
// warnings in the level's registration order (bots frozen by a revive), and registers
// their event handlers with the dispatcher. The pick-ups, coins, cherries and paint marks
// keep their own calls for now.
void AddLevelControllers(MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board,
                         const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
                         const LevelControllerSettings& settings);

}  // namespace Game::Quillon
