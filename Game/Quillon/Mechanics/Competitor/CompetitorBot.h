#pragma once

#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

// A bot whose step time follows the player's through its spawner's ratio.
class CompetitorBot : public BotMechanic {
public:
    // With a ratio, (1 + ratio) * PlayerSpeed (0.5 gives 30, -0.2 gives 16); else the config's.
    float Speed() const override {
        if (_speedRatio != 0.f)
            return (1.f + _speedRatio) * static_cast<float>(QuillonGameContext::PlayerSpeed);
        return BotMechanic::Speed();
    }
    float SpeedRatio() const { return _speedRatio; }
    void SetSpeedRatio(float ratio) { _speedRatio = ratio; }

private:
    float _speedRatio = 0.f;
};

}  // namespace Game::Quillon
