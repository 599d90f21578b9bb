#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/Manager/MovingMechanicsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/TimeModifierList.h"
#include "Game/Quillon/Mechanics/MechanicControllers.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Core::Events {
class EventDispatcher;
class Event;
}  // namespace Core::Events

namespace Game::Quillon {

class BotMechanic;
class CellMechanicEvent;
class PaintMechanic;
class PlayerMechanic;
class ILevelBoardView;

// One level from its start to its end: builds the board from the level data, sets up the
// mechanic controllers, holds the board still through the start popups, then advances the
// level on every game tick of the clock and ends it once, won or lost. Main thread only.
class QuillonGameplayManager final : public Core::Events::HandlesEvents<QuillonGameplayManager>,
                                     public std::enable_shared_from_this<QuillonGameplayManager> {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;
    // Adds the level's controllers once its board exists (the controllers act on it).
    using ControllerFactory =
        std::function<void(MechanicControllers&, const std::shared_ptr<MechanicBoard>&)>;

    struct Services {
        std::shared_ptr<QuillonGameContext> context;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<Game::Interface::Quillon::IGoalsManager> goals;
        std::shared_ptr<Game::Interface::Quillon::IGameplayWinLoseManager> winLose;
        std::shared_ptr<Game::Interface::Quillon::IQuillonTimeManager> clock;
        std::shared_ptr<ILevelNotices> notices;
        // Optional: without it every level is of difficulty Normal.
        std::shared_ptr<Game::Interface::Progression::IProgressionManager> progression;
        // Optional: the automatic turn of the piece feeds it.
        std::shared_ptr<IJoystickInput> joystick;
        ControllerFactory controllers;
    };

    explicit QuillonGameplayManager(Services services);
    ~QuillonGameplayManager() override;
    QuillonGameplayManager(const QuillonGameplayManager&) = delete;
    QuillonGameplayManager& operator=(const QuillonGameplayManager&) = delete;

    static void DeclareHandlers(Core::Events::HandlerTable<QuillonGameplayManager>& table);

    // Builds the level and starts its start popups; the task is complete on return (the
    // popups and the start of play go on in the background). A level that cannot be built
    // throws; a level whose goals failed to load, or whose start chain fails, ends at once
    // as an error (Error() tells why) through the lose flow.
    Engine::Tasks::Task<> Initialize(const Game::Interface::GameFlow::GameParams& gameParams);
    void Dispose();

    // ---- running ----
    void OnGameTick(float delta);
    // The stop-bot booster's freeze also switches the board's views into and out of their
    // frozen look.
    void AddTimeModifier(std::shared_ptr<ITimeModifier> modifier);
    void RemoveTimeModifier(const ITimeModifier* modifier);
    TimeModifierList& TimeModifiers() { return _timeModifiers; }
    float GetTimeScale(const Game::Interface::Quillon::ICellMechanic& mechanic) const;
    float GetControllerTimeScale(const IMechanicController& controller) const;
    IMechanicController* GetMechanicController(
        const Game::Interface::Quillon::ICellMechanic* mechanic) const {
        return _controllers->Find(mechanic);
    }
    // A tap on an existing cell: its own mechanics, then the shaped mechanics (an ad-locked
    // area) that stand in another cell and cover this one, each as if its own cell was tapped.
    void CellClick(Vec2Int position);

    // ---- end ----
    void GameEnd(bool win, std::string source);
    void ForceWin() { GameEnd(true, "admin"); }
    void ForceLose() { GameEnd(false, "admin"); }
    void Revive();
    void ContinueGame();

    // ---- event handlers ----
    void OnMechanicCreated(CellMechanicEvent& event);
    void OnGameTimerEnd();
    void OnGoalCompleted();
    void OnRevive();
    void OnAdPlaceRemoved();
    void FailedAdNotice();
    void FailedAdActivate();

    // ---- state ----
    bool IsGameEnd() const { return _isGameEnd; }
    bool IsStarted() const { return _started; }
    std::optional<bool> Outcome() const { return _outcome; }
    // Why the level could not be played; empty while nothing went wrong.
    const std::optional<std::string>& Error() const { return _error; }
    Game::Interface::Levels::Difficulty LevelDifficulty() const { return _difficulty; }
    int LevelCellsCount() const { return _levelCellsCount; }
    float ReviveFreezeTime() const { return _reviveFreezeTime; }
    const std::shared_ptr<MechanicBoard>& Board() const { return _board; }
    const std::shared_ptr<MovingMechanicsManager>& Movement() const { return _movement; }
    const MechanicControllers& Controllers() const { return *_controllers; }
    const std::optional<Game::Interface::GameFlow::GameParams>& Params() const { return _gameParams; }

    // The board on screen, when the level has one: its views start up with play and show the
    // freeze. Held weakly: it belongs to the level's scene.
    void SetBoardView(const std::shared_ptr<ILevelBoardView>& view) { _boardView = view; }

private:
    void InitBoard();
    void InitExternalMechanics(Vec2Int origin);
    void PlaceMechanic(const CellMechanicPtr& mechanic, Vec2Int position);
    void OnChangeHighlight();
    void Fail(const std::string& message);
    Game::Interface::Levels::Difficulty ReadDifficulty() const;
    static Engine::Tasks::Task<> StartChain(std::weak_ptr<QuillonGameplayManager> self,
                                            Game::Interface::Levels::Difficulty difficulty);
    Engine::Tasks::Task<> ShowStartPopups(Game::Interface::Levels::Difficulty difficulty);
    void StartGame();
    static Engine::Tasks::Task<> CountdownThenContinue(std::weak_ptr<QuillonGameplayManager> self);
    static Engine::Tasks::Task<> HeldCountdown(std::weak_ptr<QuillonGameplayManager> self);
    Core::Events::EventDispatcher& Dispatcher() const { return *_services.dispatcher; }
    std::shared_ptr<ILevelBoardView> LiveBoardView() const;

    Services _services;
    std::shared_ptr<MechanicControllers> _controllers;
    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<MovingMechanicsManager> _movement;
    std::optional<Game::Interface::GameFlow::GameParams> _gameParams;
    TimeModifierList _timeModifiers;
    std::weak_ptr<ILevelBoardView> _boardView;
    bool _isGameEnd = false;
    bool _started = false;
    std::optional<bool> _outcome;
    std::optional<std::string> _error;
    Game::Interface::Levels::Difficulty _difficulty = Game::Interface::Levels::Difficulty::Normal;
    int _levelCellsCount = 0;
    float _reviveFreezeTime = 0.f;
    Engine::Runtime::Connection _tick;
    Engine::Runtime::Connection _highlight;
    Engine::Runtime::Connection _runtimeCreated;
    Engine::Runtime::Connection _botKilled;
    // What the tick needs to know of a mechanic's type, found once per mechanic. The
    // pointers hold no ownership: they are read only while `owner` is alive.
    struct MechanicKinds {
        std::weak_ptr<Game::Interface::Quillon::ICellMechanic> owner;
        BotMechanic* bot = nullptr;
        Game::Interface::Quillon::IMovingMechanic* mover = nullptr;
        PaintMechanic* paint = nullptr;
        PlayerMechanic* player = nullptr;
    };
    struct TickEntry {
        CellMechanicPtr mechanic;
        const MechanicKinds* kinds;
    };
    struct Arrival {
        std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> mover;
        BotMechanic* bot;
    };
    const MechanicKinds& KindsOf(const CellMechanicPtr& mechanic);
    // Drops the kinds of mechanics that went away once they outnumber the live ones.
    void ForgetGoneKinds(std::size_t live);
    std::unordered_map<const Game::Interface::Quillon::ICellMechanic*, MechanicKinds> _kinds;
    // The tick's working lists, kept to reuse their storage from frame to frame.
    std::vector<TickEntry> _tickMechanics;
    std::vector<Arrival> _arrived;
    std::vector<std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>> _tickMoved;
    std::vector<std::shared_ptr<CellModel>> _cells;
    std::vector<TickEntry> _tickOthers;
    std::vector<std::shared_ptr<PaintMechanic>> _tickKillers;
    std::vector<std::shared_ptr<IMechanicController>> _tickControllers;
};

}  // namespace Game::Quillon
