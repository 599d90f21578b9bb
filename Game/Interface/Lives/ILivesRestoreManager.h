#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/Lives/LivesRestoreResult.h"

namespace Game::Interface::Lives {

// The offer to refill missing lives for currency. Main thread only.
class ILivesRestoreManager {
public:
    virtual ~ILivesRestoreManager() = default;

    // The whole flow: a notice when lives are unlimited or full, else the restore window,
    // with the shop (opened with `source`) when the payment fails, until the player restores
    // or cancels. `placement` is the analytics source of the window.
    virtual Engine::Tasks::Task<> TryRestoreLivesAsync(std::string placement, std::string source) = 0;
    // One restore window; completes with its result once it has completely hidden. A silent
    // restore grants without the reward screen.
    virtual Engine::Tasks::Task<LivesRestoreResult> ShowRestoreWindowAsync(std::string source,
                                                                           bool silent) = 0;
};

}  // namespace Game::Interface::Lives
