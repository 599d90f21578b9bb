/*
 * Turns input into the piece's direction and corrects its place after a step end, a teleport jump
 * or a contact with a tank or trace. Equal Position and NextPosition mean the piece rests on a
 * cell; different ones mean it is between the two, as far along as MoveProgress says. The board's
 * cell lists keep the piece under Position, so each change of Position goes together with a
 * MoveMechanic call. Initialize has to find the piece first, as input and game start do nothing
 * without it. Input steers that one piece, while Tick and OnMoveFinished work on the piece they
 * are given.
 */
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Player/IPlayerMoveSound.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPartner.h"
#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/Model/DirectionUtils.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::ICellMechanic;

namespace {

// The piece's own entry in its cell: with more than one piece on the board, a jump or a push
// moves the piece it happens to, not the one the input steers.
std::shared_ptr<PlayerMechanic> OwnEntry(const CellModel& cell, const PlayerMechanic& piece) {
    for (const auto& mechanic : cell.Mechanics()) {
        // Compared by address. Callers hold only a reference, and the board needs the shared
        // pointer found here.
        if (mechanic.get() == static_cast<const ICellMechanic*>(&piece))
            return std::dynamic_pointer_cast<PlayerMechanic>(mechanic);
    }
    return nullptr;
}

}  // namespace

PlayerMechanicController::PlayerMechanicController(std::shared_ptr<MechanicBoard> board,
                                                   std::shared_ptr<IJoystickInput> joystick)
    : _board(std::move(board)), _joystick(std::move(joystick)) {}

PlayerMechanicController::~PlayerMechanicController() {
    Dispose();
}

void PlayerMechanicController::Initialize() {
    const auto& grid = _board->Grid();
    for (const auto& spot : grid->GetMechanicSpots<PlayerMechanic>()) {
        _playerMechanic = spot.Mechanic;
        // Both positions get the same cell, so the piece begins at rest.
        _playerMechanic->SetPosition(spot.Position);
        _playerMechanic->SetNextPosition(spot.Position);
        _playerMechanic->SetInitialized(true);
        break;
    }
    if (!_playerMechanic) throw std::runtime_error("The board holds no player piece");
    // A second call does not subscribe twice. The handler captures this, so the connection must
    // not outlive the controller; the destructor cuts it through Dispose.
    if (_joystick && !_input.Connected()) {
        _input =
            _joystick->OnInputChanged().Connect([this](Engine::Scene::Vec2 input) { OnInputChanged(input); });
    }
}

void PlayerMechanicController::Dispose() {
    _input.Disconnect();
    // A level torn down while the piece moves leaves no loop behind.
    _moveSound.Dispose();
}

void PlayerMechanicController::OnStartGame() {
    if (!_playerMechanic) return;
    // A piece without a direction waits for input and starts silently, but the game start is still
    // announced below.
    if (_playerMechanic->Direction() != Direction::None) {
        if (_joystick) {
            const Vec2Int vector = DirectionUtils::GetDirectionVector(_playerMechanic->Direction());
            _joystick->SetInput({static_cast<float>(vector.x), static_cast<float>(vector.y)}, false);
        }
        StartMoveSound();
    }
    _playerMechanic->RaiseGameStart();
}

void PlayerMechanicController::OnMechanicStopped(const ICellMechanic& mechanic) {
    // Other moving mechanics stop too; only the steered piece ends the sound and plays the stop
    // animation.
    if (&mechanic != _playerMechanic.get()) return;
    StopMoveSound();
    _onStopAnimation.Invoke();
}

void PlayerMechanicController::OnGamePaused() {
    StopMoveSound();
}

void PlayerMechanicController::OnInputChanged(Engine::Scene::Vec2 input) {
    if (!_playerMechanic) return;
    const Direction direction = DirectionUtils::GetInputDirection(input);
    if (QuillonGameContext::HouseMode) {
        HouseModeTurn(direction);
    } else {
        NormalTurn(direction);
    }
}

void PlayerMechanicController::NormalTurn(Direction direction) {
    PlayerMechanic& piece = *_playerMechanic;
    const auto& grid = *_board->Grid();
    // Measured from the cell the current step leads to, since the turn takes effect there. With a
    // step from (3,4) to (4,4) under way and a turn vector of (0,1), the cell tested is (4,5).
    const Vec2Int target = piece.NextPosition() + DirectionUtils::GetDirectionVector(direction);
    // A refused turn changes nothing and raises no event.
    if (!grid.IsValidPos(target) || !grid.IsEmpty(target)) return;

    const Direction current = piece.Direction();
    if (direction != Direction::None && current == DirectionUtils::GetOppositeDirection(direction)) {
        if (!QuillonGameContext::CanOppositeTurn) return;
        // In mid-step the piece turns round on the spot: its two cells swap and the progress is
        // mirrored, so it does not jump on screen. At 0.25 of the way from one cell to the other
        // it is then at 0.75 of the way back. Without the fast turn only the direction changes and
        // the step keeps its target.
        if (QuillonGameContext::OppositeFastTurn && piece.Position() != piece.NextPosition()) {
            const Vec2Int from = piece.Position();
            const Vec2Int to = piece.NextPosition();
            _board->MoveMechanic(_playerMechanic, from, to);
            piece.SetPosition(to);
            piece.SetNextPosition(from);
            piece.SetMoveProgress(1.f - piece.MoveProgress());
        }
    }

    const bool starts =
        current != Direction::None ||
        (direction != Direction::None &&
         CanMoveToCell(piece, piece.Position() + DirectionUtils::GetDirectionVector(current)));
    // A piece that already has a direction counts as started on each accepted input, so
    // MoveStarted can be raised repeatedly while the sound, guarded by its flag, plays on.
    if (starts) {
        StartMoveSound();
        _onPlayerMoveEvent.Invoke(MoveStarted, direction);
    } else if (direction != current) {
        _onPlayerMoveEvent.Invoke(DirectionChanged, direction);
    }
    // Written after the events, so their listeners get the new direction as an argument but still
    // read the old one from the piece.
    piece.SetDirection(direction);
}

// Standing means resting on a cell with no direction or with the way ahead closed. The piece must
// exist; OnInputChanged has checked that.
bool PlayerMechanicController::IsStanding() const {
    const PlayerMechanic& piece = *_playerMechanic;
    if (piece.Position() != piece.NextPosition()) return false;
    return piece.Direction() == Direction::None ||
           !CanMoveToCell(piece, piece.Position() + DirectionUtils::GetDirectionVector(piece.Direction()));
}

void PlayerMechanicController::HouseModeTurn(Direction direction) {
    if (IsStanding()) {
        _desiredDirection = Direction::None;
        _playerMechanic->SetDirection(direction);
        return;
    }
    // In motion the turn is only remembered, and a later input replaces it. OnMoveFinished applies
    // it once the piece can go no further in its present direction.
    _desiredDirection = QuillonGameContext::PreInput ? direction : Direction::None;
}

void PlayerMechanicController::OnMoveFinished(PlayerMechanic& piece) {
    piece.ConsumeSpeedUpCell();
    // Must come before the reset below: a jump has just stored its exit there, and clearing it
    // would let the exit send the piece straight back.
    if (TryTeleport(piece)) return;
    piece.SetLastPortal(nullptr);
    if (QuillonGameContext::HouseMode && _desiredDirection != Direction::None &&
        !CanMoveToCell(piece, piece.Position() + DirectionUtils::GetDirectionVector(piece.Direction()))) {
        piece.SetDirection(_desiredDirection);
    }
}

bool PlayerMechanicController::TryTeleport(PlayerMechanic& piece) {
    const auto& grid = _board->Grid();
    auto cell = grid->Item(piece.Position());
    if (!cell) return false;
    auto entry = cell->GetMechanic<TeleportMechanic>();
    // The second test keeps a piece that has just arrived from jumping back.
    if (!entry || entry == piece.LastPortal()) return false;

    const auto teleports = grid->GetMechanicSpots<TeleportMechanic>().ToVector();
    const MechanicSpot<TeleportMechanic> exit = FindTeleportPartner(teleports, entry, piece.Position());
    // A blocked exit refuses the jump but still answers true, so the caller leaves LastPortal and
    // the direction as they are.
    if (!CanBeUsed(exit)) return true;
    const auto self = OwnEntry(*cell, piece);
    if (!self) return false;

    // Kept because Position changes below, while the animation needs the entry cell.
    const Vec2Int from = piece.Position();
    _board->MoveMechanic(self, from, exit.Position);
    piece.SetMoveProgress(0.f);
    piece.SetPosition(exit.Position);
    // Both positions name the exit, so the piece rests there and no half-finished step is carried
    // across.
    piece.SetNextPosition(exit.Position);
    piece.SetLastPortal(exit.Mechanic);
    entry->Activate();
    _onTeleportAnimation.Invoke(from);
    return true;
}

bool PlayerMechanicController::IsImpassable(const ICellMechanic& mechanic) {
    return mechanic.HasProperty(CellMechanicProperty::SolidForPlayer);
}

// A cell the grid does not have is closed, as is one holding a mechanic that is solid for the
// player; the grid's own walkable test comes last.
bool PlayerMechanicController::CanMoveToCell(const PlayerMechanic& /*piece*/, Vec2Int cell) const {
    const auto& grid = *_board->Grid();
    auto model = grid.Item(cell);
    if (!model) return false;
    for (const auto& mechanic : model->Mechanics()) {
        if (IsImpassable(*mechanic)) return false;
    }
    return grid.IsWalkable(cell);
}

// Looser than CanMoveToCell: the exit cell need not pass the grid's walkable test.
bool PlayerMechanicController::CanBeUsed(const MechanicSpot<TeleportMechanic>& exit) const {
    auto model = _board->Grid()->Item(exit.Position);
    if (!model) return false;
    for (const auto& mechanic : model->Mechanics()) {
        if (IsImpassable(*mechanic)) return false;
    }
    return true;
}

void PlayerMechanicController::Tick(PlayerMechanic& piece, float /*delta*/) {
    const auto& grid = *_board->Grid();
    // A resting piece is carried along by the first trace in its cell, one cell in the trace's
    // direction per tick.
    if (piece.Position() == piece.NextPosition()) {
        auto cell = grid.Item(piece.Position());
        if (!cell) return;
        // A copy: the push below changes the list.
        const std::vector<CellModel::MechanicPtr> mechanics = cell->Mechanics();
        for (const auto& mechanic : mechanics) {
            auto trace = std::dynamic_pointer_cast<TankTrace>(mechanic);
            if (!trace) continue;
            const Vec2Int from = piece.Position();
            const Vec2Int to = from + DirectionUtils::GetDirectionVector(trace->Direction());
            // A trace without a direction vector, or one pointing off the grid, leaves the piece
            // where it is.
            if (to == from || !grid.IsValidPos(to)) return;
            const auto self = OwnEntry(*cell, piece);
            if (!self) return;
            _board->MoveMechanic(self, from, to);
            piece.SetPosition(to);
            piece.SetNextPosition(to);
            piece.SetMoveProgress(0.f);
            return;
        }
        return;
    }

    // A piece in mid-step is checked against what is in the cell it is entering.
    auto cell = grid.Item(piece.NextPosition());
    if (!cell) return;
    const std::vector<CellModel::MechanicPtr> mechanics = cell->Mechanics();
    // The loop does not stop at the first contact, so later entries are compared with the
    // direction and progress already changed here.
    for (const auto& mechanic : mechanics) {
        if (!IsImpassable(*mechanic)) continue;
        if (auto trace = std::dynamic_pointer_cast<TankTrace>(mechanic)) {
            // A trace coming head-on and further along pushes the piece back. With the trace at
            // 0.75 and the piece at 0.5, the piece loses its direction and is set to 0.25.
            if (trace->Direction() == DirectionUtils::GetOppositeDirection(piece.Direction()) &&
                trace->MoveProgress() > piece.MoveProgress()) {
                piece.SetDirection(Direction::None);
                piece.SetMoveProgress(1.f - trace->MoveProgress());
                // At progress 0 the piece is back on its cell; with the positions still different
                // it would count as moving.
                if (piece.MoveProgress() == 0.f) piece.SetNextPosition(piece.Position());
            } else {
                // In the other trace contacts the step is cancelled and the piece returns to the
                // cell it came from.
                piece.SetNextPosition(piece.Position());
                piece.SetMoveProgress(0.f);
            }
        } else if (auto tank = std::dynamic_pointer_cast<TankBot>(mechanic)) {
            // Only a tank crossing from the side and further into its step cancels the piece's
            // step; one on the same line is not handled here.
            if (tank->Direction() != piece.Direction() &&
                tank->Direction() != DirectionUtils::GetOppositeDirection(piece.Direction()) &&
                tank->MoveProgress() > piece.MoveProgress()) {
                piece.SetNextPosition(piece.Position());
                piece.SetMoveProgress(0.f);
            }
        }
    }
}

void PlayerMechanicController::StartMoveSound() {
    // The flag, not the sound handle, tells whether the sound is on, so listeners are told even
    // when no audio is set.
    if (_moveSoundPlaying) return;
    _moveSoundPlaying = true;
    if (auto audio = _audio.lock()) _moveSound = audio->StartMoveSound();
    _onMoveSound.Invoke(true);
}

void PlayerMechanicController::StopMoveSound() {
    // A pause followed by a stop thus reports the end of the sound only once.
    if (!_moveSoundPlaying) return;
    _moveSoundPlaying = false;
    _moveSound.Dispose();
    _onMoveSound.Invoke(false);
}

}  // namespace Game::Quillon
