#pragma once

#include "Game/Quillon/BoosterGoalController.h"
#include "Game/Quillon/PaintBucketMechanic.h"
#include "Game/Quillon/SpeedUpMechanic.h"
#include "Game/Quillon/StopBlockersMechanic.h"

namespace Game::Quillon {

using SpeedUpGoalController = BoosterGoalController<SpeedUpMechanic>;
using StopBlockersGoalController = BoosterGoalController<StopBlockersMechanic>;
using PaintBucketGoalController = BoosterGoalController<PaintBucketMechanic>;

}  // namespace Game::Quillon
