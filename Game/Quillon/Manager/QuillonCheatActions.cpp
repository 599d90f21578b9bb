/*
 * Builds the restart callback from weakly held services, which are looked up again on every call.
 */
#include "Game/Quillon/Manager/QuillonCheatActions.h"

#include <utility>

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Quillon {

std::function<void()> QuillonCheatActions::Restart(
    std::weak_ptr<Game::Interface::GameFlow::IGameStateGateway> gateway,
    std::weak_ptr<Game::Interface::Progression::IProgressionManager> progression) {
    return [gateway = std::move(gateway), progression = std::move(progression)] {
        // The locked pointers keep both services alive until EnterCore returns; if either is gone,
        // nothing happens.
        const auto states = gateway.lock();
        const auto levels = progression.lock();
        if (!states || !levels) return;
        // Group and level are read at the moment of the call, so a callback made earlier restarts
        // whichever level is then active.
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>(
            levels->ActiveGroupID(), levels->GroupLevelID(), "admin");
        states->EnterCore(std::make_shared<Game::Interface::GameFlow::CoreStateParams>(std::move(params)));
    };
}

}  // namespace Game::Quillon
