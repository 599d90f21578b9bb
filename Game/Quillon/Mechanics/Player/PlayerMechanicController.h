#pragma once

#include <memory>
#include <string_view>

#include "Core/Common/Base/Disposable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// Steers the cleaner piece: input to turns under the tuning rules, the step-end handling
// (speed-up countdown, teleports, the buffered turn of house mode) and, every tick, the
// contacts with tanks and their traces. One per level; main thread only.
class IPlayerMoveSound;

class PlayerMechanicController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using Direction = Game::Interface::Quillon::Direction;

    static constexpr std::string_view MoveStarted = "PlayerMoveEvent.MOVE_STARTED";
    static constexpr std::string_view DirectionChanged = "PlayerMoveEvent.DIRECTION_CHANGED";

    PlayerMechanicController(std::shared_ptr<MechanicBoard> board, std::shared_ptr<IJoystickInput> joystick);
    ~PlayerMechanicController();
    PlayerMechanicController(const PlayerMechanicController&) = delete;
    PlayerMechanicController& operator=(const PlayerMechanicController&) = delete;

    // Takes over the first player piece in grid order and listens to input. Throws
    // std::runtime_error when the board holds none.
    void Initialize();
    void Dispose();

    const std::shared_ptr<PlayerMechanic>& Player() const { return _playerMechanic; }
    // Where the move sound plays; none: the level moves silently.
    void SetMoveSound(std::weak_ptr<IPlayerMoveSound> sound) { _audio = std::move(sound); }

    // "CoreGameplayEvent.START_GAME".
    void OnStartGame();
    // "MechanicMoveEvent.STOPPED".
    void OnMechanicStopped(const Game::Interface::Quillon::ICellMechanic& mechanic);
    // "CoreGameplayEvent.PAUSED".
    void OnGamePaused();
    void OnInputChanged(Engine::Scene::Vec2 input);

    // Tank contacts, every level tick.
    void Tick(PlayerMechanic& piece, float delta);
    // A step finished, or a standing piece has a direction.
    void OnMoveFinished(PlayerMechanic& piece);
    void OnNewMove(PlayerMechanic& /*piece*/) {}
    bool CanMoveToCell(const PlayerMechanic& piece, Vec2Int cell) const;
    // A jump to that exit is allowed.
    bool CanBeUsed(const MechanicSpot<TeleportMechanic>& exit) const;
    static bool IsImpassable(const Game::Interface::Quillon::ICellMechanic& mechanic);

    // "PlayerMoveEvent.*" with the new direction.
    Engine::Runtime::Signal<std::string_view, Direction>& OnPlayerMoveEvent() { return _onPlayerMoveEvent; }
    // The move sound starts (true) or stops (false).
    Engine::Runtime::Signal<bool>& OnMoveSound() { return _onMoveSound; }
    bool IsMoveSoundPlaying() const { return _moveSoundPlaying; }
    // The piece stopped: its view plays the stop animation.
    Engine::Runtime::Signal<>& OnStopAnimation() { return _onStopAnimation; }
    // A jump: the piece's view plays its teleport animation at the entry cell.
    Engine::Runtime::Signal<Vec2Int>& OnTeleportAnimation() { return _onTeleportAnimation; }

private:
    void NormalTurn(Direction direction);
    void HouseModeTurn(Direction direction);
    bool IsStanding() const;
    void StartMoveSound();
    void StopMoveSound();
    // True when the piece jumped or a jump was refused.
    bool TryTeleport(PlayerMechanic& piece);

    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<IJoystickInput> _joystick;
    std::shared_ptr<PlayerMechanic> _playerMechanic;
    Engine::Runtime::Connection _input;
    Direction _desiredDirection = Direction::None;
    bool _moveSoundPlaying = false;
    std::weak_ptr<IPlayerMoveSound> _audio;
    Core::Common::Disposable _moveSound;
    Engine::Runtime::Signal<std::string_view, Direction> _onPlayerMoveEvent;
    Engine::Runtime::Signal<bool> _onMoveSound;
    Engine::Runtime::Signal<> _onStopAnimation;
    Engine::Runtime::Signal<Vec2Int> _onTeleportAnimation;
};

}  // namespace Game::Quillon
