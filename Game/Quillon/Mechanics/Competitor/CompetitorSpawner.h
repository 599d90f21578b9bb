/*
 * Hands its own speed ratio to each competitor bot at the moment it creates one.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"

namespace Game::Quillon {

// Every competitor it makes gets the spawner's speed ratio.
class CompetitorSpawner : public PlainFlagBotSpawner {
public:
    explicit CompetitorSpawner(float speedRatio = 0.f) : _speedRatio(speedRatio) {}
    float SpeedRatio() const { return _speedRatio; }
    // Bots already made keep the ratio they were given, because it is copied into them.
    void SetSpeedRatio(float ratio) { _speedRatio = ratio; }

protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override {
        auto bot = std::make_shared<CompetitorBot>();
        // A ratio of 0 leaves the bot on its config's speed.
        bot->SetSpeedRatio(_speedRatio);
        return bot;
    }

private:
    float _speedRatio;
};

}  // namespace Game::Quillon
