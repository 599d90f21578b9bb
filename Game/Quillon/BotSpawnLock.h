#pragma once

#include <algorithm>
#include <functional>

namespace Game::Quillon {

// The end-of-level lock of the bot spawners: no bot comes once the level's remaining time
// is at most LockBeforeEnd. A level without a timer (LevelTime 0) is never locked.
struct BotSpawnLock {
    float LevelTime = 0.f;
    float LockBeforeEnd = 2.f;
    std::function<float()> TimePassed;

    bool IsLocked() const {
        if (LevelTime <= 0.f) return false;
        const float passed = TimePassed ? TimePassed() : 0.f;
        return std::max(0.f, LevelTime - passed) <= LockBeforeEnd;
    }
};

}  // namespace Game::Quillon
