#pragma once

#include "Engine/Runtime/Signal.h"

namespace Game::Interface::Quillon {

// The level clock as the level's tick sees it: it raises the game tick while it runs and
// holds still while waiting on a countdown.
class IQuillonTimeManager {
public:
    virtual ~IQuillonTimeManager() = default;

    // Every running frame, with the frame time in seconds (0 for the tick after a continue).
    virtual Engine::Runtime::Signal<float>& OnGameTick() = 0;
    // While set, the clock raises no tick and counts no time.
    virtual void SetWaiting(bool waiting) = 0;
};

}  // namespace Game::Interface::Quillon
