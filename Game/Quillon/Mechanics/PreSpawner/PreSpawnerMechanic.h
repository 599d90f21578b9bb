#pragma once

#include <algorithm>
#include <memory>

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotSensitive.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// The warning cell that shows for a second what is coming, then hands its content to the
// board.
class PreSpawnerMechanic : public BaseCellMechanic, public IStopBotSensitive {
public:
    static constexpr float WarningDelay = 1.f;

    PreSpawnerMechanic(std::shared_ptr<Game::Interface::Quillon::ICellMechanic> content, float delay)
        : _content(std::move(content)), _delay(delay) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::PreSpawner;
    }

    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& Content() const { return _content; }
    float Delay() const { return _delay; }
    bool IsReady() const { return _delay <= 0.f; }
    // Held by the freeze-bots booster only when a bot is coming.
    bool IsSensitive() const override { return dynamic_cast<const BotMechanic*>(_content.get()) != nullptr; }
    // Counts the delay down, no lower than 0.
    void Tick(float delta) { _delay = std::max(0.f, _delay - delta); }

private:
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _content;
    float _delay;
};

}  // namespace Game::Quillon
