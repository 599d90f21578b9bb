#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Quillon/Mechanics/AdFieldSlower/IAdFieldSlowerSensitive.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Bot/IBotMovementStrategy.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotSensitive.h"
#include "Game/Quillon/Model/MovingMechanic.h"

namespace Game::Quillon {

class IQuillonGrid;

// Common base of the bot kinds: speed and strategy come from its config, it is alive from
// StartMove until it is killed.
class BotMechanic : public MovingMechanic, public IStopBotSensitive, public IAdFieldSlowerSensitive {
public:
    BotMechanic() : MovingMechanic(Game::Interface::Quillon::Direction::None) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Bot;
    }
    // The config's step time; 0 (never moves) before a config is set.
    float Speed() const override { return _config ? _config->Speed : 0.f; }

    // The class name that selects the bot's config ("TankBot").
    std::string KindName() const;

    const std::optional<BotConfig>& Config() const { return _config; }
    // Stores the config and takes the strategy of its movement type; std::out_of_range for
    // a movement type outside the four known ones.
    void SetConfig(const BotConfig& config);
    // Replaces the strategy the config chose (tests, scripted bots).
    void SetMovementStrategy(std::shared_ptr<IBotMovementStrategy> strategy) {
        _strategy = std::move(strategy);
    }

    bool IsAlive() const { return _alive; }
    void StartMove(const IQuillonGrid& grid);
    // Heads for the strategy's next target while alive; stands without a strategy.
    void CalculateBoardChange(const IQuillonGrid& grid);
    // The destruction step: tells the spawner its content is gone and marks the bot dead.
    void Kill();

    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& LastPortal() const { return _lastPortal; }
    void SetLastPortal(std::shared_ptr<Game::Interface::Quillon::ICellMechanic> portal) {
        _lastPortal = std::move(portal);
    }
    // Held still by the freeze-bots booster.
    bool IsSensitive() const override { return true; }

private:
    std::optional<BotConfig> _config;
    std::shared_ptr<IBotMovementStrategy> _strategy;
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _lastPortal;
    bool _alive = false;
};

}  // namespace Game::Quillon
