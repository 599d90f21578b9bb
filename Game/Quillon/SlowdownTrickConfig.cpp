/*
 * Fills in the fields that tie the slowdown trick's config to its handler.
 */
#include "Game/Quillon/SlowdownTrickConfig.h"

#include "Game/Quillon/SlowdownTrickHandler.h"

namespace Game::Quillon {

SlowdownTrickConfig::SlowdownTrickConfig() {
    AnalyticSourceName = "trick_slowdown";
    // The type_info object lives until the program ends, so the raw pointer stays valid.
    HandlerType = &typeid(SlowdownTrickHandler);
}

}  // namespace Game::Quillon
