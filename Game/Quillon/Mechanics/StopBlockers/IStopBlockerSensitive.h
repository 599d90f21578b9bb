#pragma once

namespace Game::Quillon {

// A board mechanic that the stop-blockers booster halts for a while (the hatches).
class IStopBlockerSensitive {
public:
    virtual ~IStopBlockerSensitive() = default;
    virtual void Stop(float durationSeconds) = 0;
};

}  // namespace Game::Quillon
