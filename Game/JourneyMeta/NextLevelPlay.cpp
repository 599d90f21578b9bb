/*
 * Settles a play press by looking at lives before anything else: a missing lives service counts as
 * having lives, and a missing progression or gateway then makes the press do nothing.
 */
#include "Game/JourneyMeta/NextLevelPlay.h"

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::JourneyMeta {

bool NextLevelPlay::Play() const {
    if (!lives || lives->HasLives()) {
        if (!progression || !gateway) return false;
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>(
            progression->ActiveGroupID(), progression->GroupLevelID(), "meta");
        gateway->EnterCore(std::make_shared<Game::Interface::GameFlow::CoreStateParams>(std::move(params)));
        return true;
    }
    // The refill runs detached, so the answer is false even when it restores a life later.
    if (restore) restore->TryRestoreLivesAsync("play", "restore_lives_play").Forget();
    return false;
}

}  // namespace Game::JourneyMeta
