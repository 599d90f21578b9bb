#pragma once

#include "Game/Quillon/Mechanics/MechanicKind.h"

// Each mechanic kind's registration, written in the kind's folder. MechanicKinds::All puts
// them in the order their controllers join the level.
namespace Game::Quillon::Kinds {

MechanicKind PlayerKind();
MechanicKind CompetitorKind();
MechanicKind MosquitoKind();
MechanicKind TankKind();
MechanicKind SprinklerKind();
MechanicKind HatchKind();
MechanicKind PreSpawnerKind();
MechanicKind SpeedUpKind();
MechanicKind StopBlockersKind();
MechanicKind PaintBucketKind();
MechanicKind PaintKind();
MechanicKind StopBotKind();
MechanicKind AdFieldSlowerKind();
MechanicKind CherryKind();
MechanicKind CoinKind();
MechanicKind CherrySpawnerKind();
MechanicKind AdPlaceLockKind();
MechanicKind DurableKind();
MechanicKind BoxKind();
MechanicKind CarpetKind();
MechanicKind TeleportKind();
MechanicKind CatwalkKind();
MechanicKind DecorationKind();

}  // namespace Game::Quillon::Kinds
