#pragma once

namespace Game::Quillon {

// A mechanic the stop-bot booster may hold still (bots, bot spawners, warning cells that
// hold a bot).
class IStopBotSensitive {
public:
    virtual ~IStopBotSensitive() = default;
    virtual bool IsSensitive() const = 0;
};

}  // namespace Game::Quillon
