#pragma once

#include <algorithm>
#include <functional>

namespace Game::Quillon {

// The end-of-level lock of the bot spawners: no bot comes once the level's remaining time
// is at most LockBeforeEnd. A level without a timer (LevelTime 0) has no time remaining,
// so its bot spawners spawn nothing. Without a level clock (TimePassed unset) nothing is
// locked.
struct BotSpawnLock {
    float LevelTime = 0.f;
    float LockBeforeEnd = 2.f;
    std::function<float()> TimePassed;

    bool IsLocked() const {
        if (!TimePassed) return false;
        return std::max(0.f, LevelTime - TimePassed()) <= LockBeforeEnd;
    }
};

}  // namespace Game::Quillon
