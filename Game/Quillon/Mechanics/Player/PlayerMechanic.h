#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/MovingMechanic.h"

namespace Game::Quillon {

// The cleaner piece the player steers. Its step time is the PlayerSpeed knob, or the
// speed-up value while speed-up cells are left.
class PlayerMechanic : public MovingMechanic {
public:
    // The level's initial direction; None waits for input.
    explicit PlayerMechanic(
        Game::Interface::Quillon::Direction direction = Game::Interface::Quillon::Direction::None)
        : MovingMechanic(direction) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Player;
    }
    float Speed() const override;

    int SpeedUpCellCount() const { return _speedUpCellCount; }
    bool IsSpeedUpActive() const { return _speedUpCellCount > 0; }
    // The shortest step time a speed-up gives, in hundredths of a second: a step of 0 or
    // less would never end, and the piece would stand for good.
    static constexpr int MinSpeedUpStepTime = 1;

    // A new speed-up replaces the rest of the old one. The step time becomes
    // PlayerSpeed - percent * PlayerSpeed / 100 in integer arithmetic (20 at 25 % gives 15),
    // at least MinSpeedUpStepTime.
    void ActivateSpeedUp(int cellCount, int speedPercent);
    // One speed-up cell used; raises UpdateSpedUpState(false) when the last one goes.
    void ConsumeSpeedUpCell();

    // True when a speed-up starts, false when it runs out.
    Engine::Runtime::Signal<bool>& UpdateSpedUpState() { return _updateSpedUpState; }
    Engine::Runtime::Signal<>& OnGameStartEvent() { return _onGameStartEvent; }
    void RaiseGameStart() { _onGameStartEvent.Invoke(); }

    // The exit teleport of the last jump: a step end on it does not jump back.
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& LastPortal() const { return _lastPortal; }
    void SetLastPortal(std::shared_ptr<Game::Interface::Quillon::ICellMechanic> portal) {
        _lastPortal = std::move(portal);
    }

    // Set once the controller has taken the piece over; a view made later shows no start effect.
    bool Initialized() const { return _initialized; }
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    int _speedUpCellCount = 0;
    int _speedUpValue = 0;
    Engine::Runtime::Signal<bool> _updateSpedUpState;
    Engine::Runtime::Signal<> _onGameStartEvent;
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _lastPortal;
    bool _initialized = false;
};

}  // namespace Game::Quillon
