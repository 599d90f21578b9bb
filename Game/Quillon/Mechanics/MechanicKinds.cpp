/*
 * Builds the list of mechanic kinds once and replays their recorded registrations from it. The
 * order of the list carries through to the registrations and to the default bot tuning.
 */
#include "Game/Quillon/Mechanics/MechanicKinds.h"

#include <mutex>

#include "Game/Quillon/Mechanics/MechanicKindList.h"

namespace Game::Quillon {

const std::vector<MechanicKind>& MechanicKinds::All() {
    using namespace Kinds;
    static const std::vector<MechanicKind> kinds{
        PlayerKind(),        CompetitorKind(),  MosquitoKind(),      TankKind(),         SprinklerKind(),
        HatchKind(),         PreSpawnerKind(),  SpeedUpKind(),       StopBlockersKind(), PaintBucketKind(),
        PaintKind(),         StopBotKind(),     AdFieldSlowerKind(), CherryKind(),       CoinKind(),
        CherrySpawnerKind(), AdPlaceLockKind(), DurableKind(),       BoxKind(),          CarpetKind(),
        TeleportKind(),      CatwalkKind(),     DecorationKind(),
    };
    return kinds;
}

void MechanicKinds::RegisterTypes() {
    // If a registration throws, call_once leaves the flag unset, and the next call starts again
    // from the first kind.
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto& kind : All()) kind.RegisterTypes();
    });
}

// Adds only the goals' controllers; the goals' stored classes go in through RegisterTypes, because
// MechanicKind::Goal also calls Stores.
void MechanicKinds::RegisterGoals() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto& kind : All()) kind.RegisterGoals();
    });
}

std::vector<BotConfig> MechanicKinds::DefaultBotConfigs() {
    std::vector<BotConfig> configs;
    for (const auto& kind : All()) configs.insert(configs.end(), kind.Bots().begin(), kind.Bots().end());
    return configs;
}

}  // namespace Game::Quillon
