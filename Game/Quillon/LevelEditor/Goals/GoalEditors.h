#pragma once

#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/LevelEditor/Goals/LevelGoalEditor.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersGoal.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotGoal.h"

namespace Game::Quillon::LevelEditor {

// The fill goal counts a percentage of the board; boxes and carpets are few on a board.
using FillGoalEditor = CountGoalEditor<FillGoal, 50>;
using EnemiesKilledGoalEditor = CountGoalEditor<EnemiesKilledGoal, 5>;
using BoxGoalEditor = CountGoalEditor<BoxGoal, 2>;
using CarpetGoalEditor = CountGoalEditor<CarpetGoal, 2>;
using CherryGoalEditor = CountGoalEditor<CherryGoal, 5>;
using CompetitorBotGoalEditor = CountGoalEditor<CompetitorBotGoal, 5>;
using MosquitoBotGoalEditor = CountGoalEditor<MosquitoBotGoal, 5>;
using SprinklerBotGoalEditor = CountGoalEditor<SprinklerBotGoal, 5>;
using PaintBucketGoalEditor = CountGoalEditor<PaintBucketGoal, 5>;
using SpeedUpGoalEditor = CountGoalEditor<SpeedUpGoal, 5>;
using StopBlockersGoalEditor = CountGoalEditor<StopBlockersGoal, 5>;
using StopBotGoalEditor = CountGoalEditor<StopBotGoal, 5>;

}  // namespace Game::Quillon::LevelEditor
