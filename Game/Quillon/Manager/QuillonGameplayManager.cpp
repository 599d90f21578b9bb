/*
 * Runs one level by wiring the context, board, controllers and movement manager together, then
 * driving them from the game clock. Initialize builds and fills the board, counts the cells that
 * can be filled and launches a background chain of popups that ends in StartGame, where the clock
 * is connected to OnGameTick. A tick works on a snapshot of the board in fixed steps: movement,
 * controllers, kills, highlights, move ends. Highlight changes feed the fill fraction, while goal
 * and end events lead to GameEnd, which acts once until ContinueGame reopens the level. Signal
 * callbacks and background coroutines hold the manager weakly, so it must be owned by a shared_ptr
 * before Initialize runs.
 */
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"
#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Board/IShapedMechanicSucker.h"
#include "Game/Quillon/Board/MechanicSuckers.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Events/BoardClickEvent.h"
#include "Game/Quillon/Events/CellMechanicEvent.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Manager/ILevelBoardView.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/IMechanicClickController.h"
#include "Game/Quillon/Mechanics/MechanicModelFactory.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/MechanicSpot.h"
#include "Game/Quillon/Model/WaitStartGameRestriction.h"

namespace Game::Quillon {

using Game::Interface::Levels::Difficulty;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;
using Game::Interface::Quillon::IMovingMechanic;

namespace {

// Where a mover stands between its two cells.
Engine::Scene::Vec2 PointOf(const IMovingMechanic& mover) {
    // The clamp keeps the point on the segment between the two cells even if the progress
    // overshoots. A mover going from (2, 3) to (3, 3) with progress 0.25 stands at (2.25, 3).
    const float t = std::clamp(mover.MoveProgress(), 0.f, 1.f);
    const auto from = mover.Position();
    const auto to = mover.NextPosition();
    return {static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t,
            static_cast<float>(from.y) + static_cast<float>(to.y - from.y) * t};
}

}  // namespace

// The checks read _services because the parameter has already been moved from. Just the dispatcher
// and the context are mandatory: both are dereferenced later without a test, while the other
// services are tested for null where they are used.
QuillonGameplayManager::QuillonGameplayManager(Services services)
    : _services(std::move(services)), _controllers(std::make_shared<MechanicControllers>()) {
    if (!_services.dispatcher) throw std::invalid_argument("The gameplay needs an event dispatcher");
    if (!_services.context) throw std::invalid_argument("The gameplay needs its level context");
}

// Dispose may have been called by the owner already, so its steps have to tolerate a second run.
QuillonGameplayManager::~QuillonGameplayManager() {
    Dispose();
}

// END_GAME is both received here and sent by GameEnd. The flag that GameEnd raises before
// dispatching makes OnGameTimerEnd return at once when the manager's own event comes back to it.
void QuillonGameplayManager::DeclareHandlers(Core::Events::HandlerTable<QuillonGameplayManager>& table) {
    table.On(CellMechanicEvent::MECHANIC_RUNTIME_CREATED, &QuillonGameplayManager::OnMechanicCreated)
        .On(CoreGameplayEvent::END_GAME, &QuillonGameplayManager::OnGameTimerEnd)
        .On(GoalEvent::COMPLETED, &QuillonGameplayManager::OnGoalCompleted)
        .On(AdPlaceEvent::REMOVED, &QuillonGameplayManager::OnAdPlaceRemoved)
        .On(CoreGameplayEvent::REVIVE, &QuillonGameplayManager::OnRevive)
        .On(AdFieldSlowerEvent::FAILED_ACTIVATE, &QuillonGameplayManager::FailedAdNotice)
        .On(AdFieldSlowerEvent::ACTIVATE_AD_SLOWER, &QuillonGameplayManager::FailedAdActivate);
}

Engine::Tasks::Task<> QuillonGameplayManager::Initialize(
    const Game::Interface::GameFlow::GameParams& gameParams) {
    // Stored first because ReadDifficulty looks the level up by these parameters further down.
    _gameParams = gameParams;
    _isGameEnd = false;
    auto& context = *_services.context;
    context.Prepare();

    // The board is built on the grid, so the context has to be prepared before this point.
    // Controllers come next because they act on the board, and both must exist before InitBoard,
    // which hands each stored mechanic to its controller.
    _board = std::make_shared<MechanicBoard>(context.Grid());
    // The level's cells never change; kept in board order for the walks of every tick.
    _cells.clear();
    _kinds.clear();
    for (const Vec2Int position : context.Grid()->GetAllPositions())
        _cells.push_back(context.Grid()->Item(position));
    if (_services.controllers) _services.controllers(*_controllers, _board);
    _movement = std::make_shared<MovingMechanicsManager>(_board, _services.dispatcher, _controllers,
                                                         _services.joystick);
    // The manager owns the board, so a callback that captured a shared_ptr to the manager would
    // form a cycle and neither would be freed. With the weak pointer, a signal that fires after
    // the manager is gone does nothing.
    std::weak_ptr<QuillonGameplayManager> weak = weak_from_this();
    _runtimeCreated =
        _board->OnRuntimeCreated().Connect([weak](const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
            if (auto self = weak.lock())
                self->Dispatcher().Dispatch(
                    CellMechanicEvent(CellMechanicEvent::MECHANIC_RUNTIME_CREATED, mechanic, cell));
        });
    _botKilled = _board->OnBotKilled().Connect([weak](const BotMechanic& bot, Vec2Int cell) {
        if (auto self = weak.lock())
            self->Dispatcher().Dispatch(BotKilledEvent(BotKilledEvent::KILLED, typeid(bot), cell));
    });

    InitBoard();
    InitExternalMechanics(context.GetBoardBounds().Position.XY());
    Dispatcher().Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_PREPARE));
    // A goal loading error ends the level here, before the controllers are initialized and the
    // start chain is launched. StartGame is therefore not reached and no tick gets connected.
    if (_services.goals) {
        if (auto error = _services.goals->LoadError()) {
            Fail(fmt::format("The level's goals could not be loaded: {}", *error));
            return Engine::Tasks::CompletedTask();
        }
    }

    // This count is the divisor in OnChangeHighlight, so it is taken after InitBoard has placed
    // the locks and before the highlight signal is connected. With 30 cells of which 4 hold a
    // CellLock mechanic, the count is 26.
    _levelCellsCount = 0;
    for (const auto& cell : _cells) {
        const bool locked = std::any_of(
            cell->Mechanics().begin(), cell->Mechanics().end(),
            [](const auto& mechanic) { return mechanic->HasProperty(CellMechanicProperty::CellLock); });
        if (!locked) ++_levelCellsCount;
    }
    _highlight = context.Grid()->OnChangeHighlight().Connect([weak]() {
        if (auto self = weak.lock()) self->OnChangeHighlight();
    });

    // The list is copied, so a controller that registers another one from its Initialize cannot
    // invalidate this loop.
    const auto controllers = _controllers->All();
    for (const auto& controller : controllers) controller->Initialize();

    _difficulty = ReadDifficulty();
    if (_difficulty == Difficulty::Bonus) context.AddRule<EarlyWinFullFillRule>();

    Dispatcher().Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_COUNTDOWN));
    // Nobody awaits this task, which is why StartChain catches its own exceptions and turns them
    // into Fail.
    StartChain(weak, _difficulty).Forget();
    return Engine::Tasks::CompletedTask();
}

// Cuts the manager off from the clock, the grid and the board. The board, the controllers and the
// outcome stay readable afterwards.
void QuillonGameplayManager::Dispose() {
    _tick.Disconnect();
    _highlight.Disconnect();
    _runtimeCreated.Disconnect();
    _botKilled.Disconnect();
    _kinds.clear();
}

// Turns the stored level data into mechanics on the grid. Null entries are skipped, but an entry
// that yields no mechanic throws out of Initialize, so a level is not played with a piece silently
// absent.
void QuillonGameplayManager::InitBoard() {
    auto& context = *_services.context;
    const auto level = context.GetLevelData();
    const Vec2Int origin = context.GetBoardBounds().Position.XY();
    std::vector<MechanicSpot<>> spots;
    for (const auto& data : level->Mechanics) {
        if (!data) continue;
        auto mechanic = data->ToCellMechanic();
        if (!mechanic) {
            throw std::runtime_error(fmt::format("The stored mechanic at ({}, {}) makes no board mechanic",
                                                 data->Position.x, data->Position.y));
        }
        // Setup comes before placement, so the mechanic is already configured when a cell receives
        // it.
        if (auto* controller = GetMechanicController(mechanic.get())) controller->SetupMechanic(mechanic);
        // Stored positions use the level's own coordinates, while the grid counts from the origin
        // of the board bounds. With the origin at (-3, 2), a mechanic stored at (0, 5) lands in
        // cell (3, 3).
        const Vec2Int position = data->Position - origin;
        PlaceMechanic(mechanic, position);
        spots.emplace_back(position, std::move(mechanic));
    }
    // Runs after the loop because it receives the spots of the whole level together with a grid
    // that already holds those mechanics.
    MechanicSuckers::Apply(spots, *context.Grid());
}

// A decoration is one object shared by every cell it covers, and it returns before the mover
// setup. Other mechanics go into a single cell.
void QuillonGameplayManager::PlaceMechanic(const CellMechanicPtr& mechanic, Vec2Int position) {
    const auto& grid = *_services.context->Grid();
    if (auto* decoration = dynamic_cast<DecorationMechanic*>(mechanic.get())) {
        for (const Vec2Int point : decoration->GetAbsolutePoints(position))
            grid.RequireCell(point)->AddMechanic(mechanic);
        return;
    }
    grid.RequireCell(position)->AddMechanic(mechanic);
    if (auto* mover = dynamic_cast<IMovingMechanic*>(mechanic.get())) {
        // Equal current and next positions mean standing still: PointOf then gives the cell itself
        // whatever the progress is.
        mover->SetPosition(position);
        mover->SetNextPosition(position);
    }
}

// Creates the mechanics the level lists separately and registers them with the context instead of
// going through PlaceMechanic. A null entry produces an empty model and so fails in the same way
// as data of an unsuitable type, with its index in the message, as in ExternalMechanics[2].
void QuillonGameplayManager::InitExternalMechanics(Vec2Int origin) {
    auto& context = *_services.context;
    const auto level = context.GetLevelData();
    for (std::size_t i = 0; i < level->ExternalMechanics.size(); ++i) {
        const auto& data = level->ExternalMechanics[i];
        auto model =
            data ? MechanicModelFactory::CreateExternal(*data) : MechanicModelFactory::ExternalModel{};
        if (!model.external) {
            throw std::runtime_error(fmt::format("External mechanic {} cannot create model of type {}",
                                                 fmt::format("ExternalMechanics[{}]", i),
                                                 "IExternalBoardMechanic"));
        }
        if (auto* controller = GetMechanicController(model.mechanic.get()))
            controller->SetupMechanic(model.mechanic);
        MechanicModelFactory::MoveOntoBoard(*model.external, origin);
        context.AddExternalMechanic(model.external);
    }
}

// Falls back to Normal when there is no progression service, no stored parameters, no such level,
// or a lookup that succeeds with a null info.
Difficulty QuillonGameplayManager::ReadDifficulty() const {
    if (!_services.progression || !_gameParams) return Difficulty::Normal;
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> info;
    if (!_services.progression->TryGetLevel(_gameParams->LevelGroupId, _gameParams->LevelId, info) || !info) {
        return Difficulty::Normal;
    }
    return info->GetDifficulty();
}

// Static, with a weak pointer, so that a level waiting in its popups does not keep the manager
// alive. Each lock lasts for one block and is released before the co_await. Exceptions from the
// popups and from StartGame alike end in Fail, except a cancellation, which ends the chain quietly
// without marking the level as lost.
Engine::Tasks::Task<> QuillonGameplayManager::StartChain(std::weak_ptr<QuillonGameplayManager> self,
                                                         Difficulty difficulty) {
    std::string failure;
    try {
        Engine::Tasks::Task<> popups;
        if (auto manager = self.lock()) {
            popups = manager->ShowStartPopups(difficulty);
        } else {
            co_return;
        }
        co_await popups;
        if (auto manager = self.lock()) manager->StartGame();
        co_return;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;  // the level scene went away
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (auto manager = self.lock()) manager->Fail(fmt::format("The level could not start: {}", failure));
}

Engine::Tasks::Task<> QuillonGameplayManager::ShowStartPopups(Difficulty difficulty) {
    // Holds only what outlives the manager: the context and the popups.
    auto context = _services.context;
    // Copied into a local, like the context, because the manager may be destroyed while a popup is
    // open. After the first co_await no member may be touched.
    auto notices = _services.notices;
    const auto level = context->GetLevelData();
    const float levelTime = level ? level->LevelTime : 0.f;
    auto restriction = std::make_shared<WaitStartGameRestriction>();
    // The restriction has to leave the context on both ways out of the popups, otherwise it would
    // outlast them. On failure it is removed first and the exception then travels on to
    // StartChain. Without a notices service it is added and removed at once, and play starts with
    // no wait.
    context->AddRestriction(restriction);
    try {
        if (notices) {
            co_await notices->ShowGoals(levelTime, difficulty);
            co_await notices->ShowCountdown();
        }
    } catch (...) {
        context->RemoveRestriction(restriction);
        throw;
    }
    context->RemoveRestriction(restriction);
}

void QuillonGameplayManager::StartGame() {
    // The level can be ended during the popups, for example through ForceLose, and must not start
    // afterwards.
    if (_isGameEnd) return;
    std::weak_ptr<QuillonGameplayManager> weak = weak_from_this();
    if (_services.clock) {
        _tick = _services.clock->OnGameTick().Connect([weak](float delta) {
            if (auto self = weak.lock()) self->OnGameTick(delta);
        });
    }
    _started = true;
    // The views are started and the tick is connected before START_GAME goes out, so its listeners
    // meet a level that is already running.
    if (auto board = LiveBoardView()) board->StartupViews();
    Dispatcher().Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME));
}

// A successful lock is not enough: another owner may still hold a view whose scene object has been
// destroyed, so the engine is asked as well. Callers get either a usable view or null.
std::shared_ptr<ILevelBoardView> QuillonGameplayManager::LiveBoardView() const {
    auto view = _boardView.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

void QuillonGameplayManager::AddTimeModifier(std::shared_ptr<ITimeModifier> modifier) {
    // The type is tested before the move, since the pointer is empty once the list has taken it.
    const bool freeze = dynamic_cast<const StopBotMechanicController*>(modifier.get()) != nullptr;
    _timeModifiers.Add(std::move(modifier));
    if (freeze) {
        if (auto board = LiveBoardView()) board->ActivateStopBotView();
    }
}

void QuillonGameplayManager::RemoveTimeModifier(const ITimeModifier* modifier) {
    _timeModifiers.Remove(modifier);
    if (dynamic_cast<const StopBotMechanicController*>(modifier) != nullptr) {
        if (auto board = LiveBoardView()) board->DeactivateStopBotView();
    }
}

void QuillonGameplayManager::Fail(const std::string& message) {
    Engine::Log::Error(message);
    // The first message wins, so later failures that follow from it do not hide the cause. If the
    // level has already ended, the message is still logged and recorded, but GameEnd returns
    // without changing the outcome.
    if (!_error) _error = message;
    GameEnd(false, "error");
}

float QuillonGameplayManager::GetTimeScale(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    // The revive freeze overrides the time modifiers. A frozen mechanic is still ticked, but with
    // a delta of 0.
    if (_reviveFreezeTime > 0.f && mechanic.HasProperty(CellMechanicProperty::ReviveFreeze)) return 0.f;
    return _timeModifiers.ScaleFor(mechanic);
}

// Controllers are either frozen or run at full speed; the time modifiers slow mechanics and are
// not consulted here.
float QuillonGameplayManager::GetControllerTimeScale(const IMechanicController& controller) const {
    return _reviveFreezeTime > 0.f && HasFlag(controller.Flags(), MechanicControllerFlags::ReviveFreeze)
               ? 0.f
               : 1.f;
}

// Caches the dynamic_casts, which would otherwise be repeated for each mechanic in each tick. The
// key is a bare address, so an entry counts only while its owner is alive; an expired one is
// overwritten. The returned reference stays valid when the map grows, because unordered_map does
// not move its elements, and the tick relies on that when it stores pointers to entries.
const QuillonGameplayManager::MechanicKinds& QuillonGameplayManager::KindsOf(
    const CellMechanicPtr& mechanic) {
    auto* key = mechanic.get();
    auto found = _kinds.find(key);
    // A mechanic that went away may leave its address to a new one.
    if (found != _kinds.end() && !found->second.owner.expired()) return found->second;
    MechanicKinds kinds;
    kinds.owner = mechanic;
    kinds.bot = dynamic_cast<BotMechanic*>(key);
    kinds.mover = dynamic_cast<IMovingMechanic*>(key);
    kinds.paint = dynamic_cast<PaintMechanic*>(key);
    kinds.player = dynamic_cast<PlayerMechanic*>(key);
    return _kinds.insert_or_assign(key, std::move(kinds)).first->second;
}

void QuillonGameplayManager::ForgetGoneKinds(std::size_t live) {
    // Sweeping the map costs a full walk, so it waits until stale entries have piled up. With 100
    // entries in the snapshot, nothing is erased until the map holds more than 264.
    if (_kinds.size() <= 2 * live + 64) return;
    std::erase_if(_kinds, [](const auto& entry) { return entry.second.owner.expired(); });
}

// Advances the level by one frame. The snapshot holds shared pointers, so a mechanic taken off the
// board in one step can still be read in a later one, and a mechanic created during the tick first
// takes part in the next. The working lists are members, so this method must not be called again
// from within itself: the inner call would clear lists the outer one is walking.
void QuillonGameplayManager::OnGameTick(float delta) {
    const auto grid = _services.context->Grid();
    auto& list = _tickMechanics;
    auto& arrived = _arrived;
    list.clear();
    arrived.clear();

    // 1. Snapshot in board order, bots first. Each mechanic's kinds are found once, when the
    // tick first sees it.
    auto& others = _tickOthers;
    others.clear();
    for (const auto& cell : _cells) {
        for (const auto& mechanic : cell->Mechanics()) {
            const MechanicKinds& kinds = KindsOf(mechanic);
            (kinds.bot ? list : others).push_back({mechanic, &kinds});
        }
    }
    list.insert(list.end(), others.begin(), others.end());
    others.clear();
    // Entries used by this tick survive the sweep, because the snapshot already holds their
    // mechanics and keeps the owners from expiring.
    ForgetGoneKinds(list.size());

    // 2. Movement.
    for (const auto& entry : list) {
        if (entry.kinds->mover == nullptr) continue;
        // This pointer shares ownership with the mechanic but points at its mover interface, so
        // holding it keeps the whole mechanic alive.
        auto mover = std::shared_ptr<IMovingMechanic>(entry.mechanic, entry.kinds->mover);
        if (_movement->OnTick(mover, delta * GetTimeScale(*entry.mechanic)) ==
            MovingMechanicsManager::Arrived) {
            // Arrivals are just noted here. They are handled after the kills, so a bot that
            // arrives and dies in the same tick leaves no highlight and finishes no move.
            arrived.push_back({std::move(mover), entry.kinds->bot});
        }
    }

    // 3. Per-mechanic ticks; 4. controller-wide ticks.
    for (const auto& entry : list) {
        if (auto* controller = GetMechanicController(entry.mechanic.get()))
            controller->Tick(entry.mechanic, delta * GetTimeScale(*entry.mechanic));
    }
    auto& controllers = _tickControllers;
    // A copy, so controllers may be added or removed while they tick without breaking the loop,
    // and one that is removed stays alive until the list is cleared.
    controllers.assign(_controllers->All().begin(), _controllers->All().end());
    for (const auto& controller : controllers) controller->Tick(delta * GetControllerTimeScale(*controller));
    controllers.clear();

    // Whoever kills a bot in steps 5 and 6 must also drop its arrival, otherwise step 7 would
    // still mark the cell for it.
    const auto forget = [&](const TickEntry& entry) {
        std::erase_if(arrived,
                      [&](const Arrival& arrival) { return arrival.mover.get() == entry.kinds->mover; });
    };

    // 5. Active paint marks kill the suicide bots on their cells; a mark that killed leaves.
    auto& killers = _tickKillers;
    killers.clear();
    for (const auto& entry : list) {
        auto* paint = entry.kinds->paint;
        if (paint && paint->IsActive()) killers.emplace_back(entry.mechanic, paint);
    }
    for (const auto& killer : killers) {
        bool killed = false;
        // The index advances only when nothing was erased, because an erase shifts the next entry
        // into the current place. Killed bots leave the list, so if two marks share a cell with
        // one bot, the first gets the kill and the second does not count as having killed.
        for (std::size_t i = 0; i < list.size();) {
            BotMechanic* bot = list[i].kinds->bot;
            if (bot && MechanicBoard::IsSuicide(*bot) && bot->Position() == killer->Position()) {
                _board->KillBot(std::shared_ptr<BotMechanic>(list[i].mechanic, bot));
                forget(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                killed = true;
                continue;
            }
            ++i;
        }
        if (killed && killer->SelfDestroyed()) {
            // Keeps the mark alive through its removal and gives the grid the pointer type it
            // looks up. The mark may no longer be in a cell, hence the NotFound test; its snapshot
            // entry goes either way.
            const CellMechanicPtr held = killer;
            const Vec2Int cell = grid->GetCellPosition(held);
            if (cell != IQuillonGrid::NotFound) _board->RemoveMechanic(held, cell);
            std::erase_if(list, [&](const TickEntry& entry) { return entry.mechanic == held; });
        }
    }

    // 6. Proximity collisions with the piece (none without a piece on the board).
    if (QuillonGameContext::AlternativeCollisions) {
        auto playerIt = std::find_if(list.begin(), list.end(),
                                     [](const TickEntry& entry) { return entry.kinds->player != nullptr; });
        if (playerIt != list.end()) {
            // Bots stand before the piece in the list, so the erase below invalidates playerIt.
            // What the loop needs is therefore copied out or bound to the mechanic itself, which
            // this pointer keeps alive.
            const CellMechanicPtr held = playerIt->mechanic;
            const PlayerMechanic& player = *playerIt->kinds->player;
            const auto playerPoint = PointOf(player);
            const Vec2Int playerCell = player.Position();
            for (std::size_t i = 0; i < list.size();) {
                BotMechanic* bot = list[i].kinds->bot;
                // The whole-cell test is a cheap filter that spares distant bots the distance
                // calculation. Suppose the piece is halfway from (4, 4) to (5, 4) and a bot three
                // quarters of the way from (6, 4) to (5, 4). Their cells differ by 2 and pass the
                // filter, their points are (4.5, 4) and (5.25, 4), and the distance of 0.75 kills
                // the bot if it is below CollisionRadius.
                if (bot && MechanicBoard::IsSuicide(*bot) &&
                    std::abs(bot->Position().x - playerCell.x) <= 2 &&
                    std::abs(bot->Position().y - playerCell.y) <= 2) {
                    const auto botPoint = PointOf(*bot);
                    const float dx = botPoint.x - playerPoint.x;
                    const float dy = botPoint.y - playerPoint.y;
                    if (std::sqrt(dx * dx + dy * dy) < QuillonGameContext::CollisionRadius) {
                        _board->KillBot(std::shared_ptr<BotMechanic>(list[i].mechanic, bot));
                        forget(list[i]);
                        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                        continue;
                    }
                }
                ++i;
            }
        }
    }

    // 7. Highlights (bots come first in the list, so a piece arriving with a bot marks last).
    auto& moved = _tickMoved;
    moved.clear();
    for (const auto& arrival : arrived) moved.push_back(arrival.mover);
    for (const auto& mover : moved) _board->ChangeHighlight(*mover, mover->Position());

    // 8. Move ends for whatever is still alive.
    std::erase_if(arrived,
                  [](const Arrival& arrival) { return arrival.bot != nullptr && !arrival.bot->IsAlive(); });
    // Rebuilt because bots that died since step 7 have just been filtered out. Movers that are not
    // bots always stay.
    moved.clear();
    for (const auto& arrival : arrived) moved.push_back(arrival.mover);
    for (const auto& mover : moved) _movement->OnMoveFinished(mover);
    // The snapshot's references go now: a mechanic taken off the board during the tick is
    // not kept alive until the next one.
    moved.clear();
    arrived.clear();
    killers.clear();
    list.clear();

    // 9. Revive freeze (unscaled).
    if (_reviveFreezeTime > 0.f) _reviveFreezeTime -= delta;
}

void QuillonGameplayManager::CellClick(Vec2Int position) {
    // The click event goes out before the restriction is checked, so listeners hear of taps that
    // the board itself ignores.
    Dispatcher().Dispatch(BoardClickEvent(BoardClickEvent::CLICK, position));
    auto& context = *_services.context;
    if (context.IsRestricted<Game::Interface::Quillon::IBoardInteractionRestriction>(
            [](const auto& restriction) { return restriction.IsRestricted(); })) {
        return;
    }
    const auto& grid = context.Grid();
    const auto cell = grid->Item(position);
    if (!cell) return;
    // A shaped mechanic sits in its origin cell only, while the player sees it over every
    // cell of its shape.
    auto mechanics = cell->Mechanics();
    for (const Vec2Int origin : grid->GetAllPositions()) {
        // The tapped cell's own mechanics are already in the list; visiting it again would click a
        // shaped one twice.
        if (origin == position) continue;
        const auto other = grid->Item(origin);
        if (!other) continue;
        for (const auto& mechanic : other->Mechanics()) {
            const auto* shaped = dynamic_cast<const IShapedMechanicSucker*>(mechanic.get());
            if (!shaped) continue;
            // Shape points are relative to the origin cell. A shape at (2, 2) with the points (0,
            // 0) and (1, 0) is hit by a tap on (3, 2), because the offset is (1, 0).
            const auto points = shaped->GetPoints();
            if (std::find(points.begin(), points.end(), position - origin) != points.end())
                mechanics.push_back(mechanic);
        }
    }
    for (const auto& mechanic : mechanics) {
        const std::type_info& type = typeid(*mechanic);
        for (const auto& controller : _controllers->All()) {
            auto* click = dynamic_cast<IMechanicClickController*>(controller.get());
            // The match is on the exact runtime type, so a class derived from a controller's
            // mechanic type does not count. The first click controller that fits takes the tap,
            // and the break leaves the controller list right after the callback, before any change
            // made by it could disturb the loop.
            if (click && controller->MechanicType() == type) {
                click->OnClick(mechanic, position);
                break;
            }
        }
    }
}

void QuillonGameplayManager::GameEnd(bool win, std::string source) {
    if (_isGameEnd) return;
    Engine::Log::Info(win ? "Game win!" : "Game lose!");
    // The flag and the outcome are set before anyone is told, so a listener that calls GameEnd
    // again is turned away and one that reads Outcome sees the final value. The tick stays
    // connected, which is why ContinueGame has nothing to reconnect.
    _isGameEnd = true;
    _outcome = win;
    if (_services.winLose) {
        (win ? _services.winLose->Win(std::move(source)) : _services.winLose->Lose(std::move(source)))
            .Forget();
    }
    Dispatcher().Dispatch(CoreGameplayEvent(CoreGameplayEvent::END_GAME));
}

void QuillonGameplayManager::OnGameTimerEnd() {
    if (_isGameEnd) return;
    // A level without a goals service counts as won when it ends.
    GameEnd(!_services.goals || _services.goals->AllGoalsCompleted(), "");
}

void QuillonGameplayManager::OnGoalCompleted() {
    if (_isGameEnd) return;
    const auto level = _services.context->GetLevelData();
    const bool untimed = !level || level->LevelTime <= 0.f;
    const bool earlyWin = _services.context->HasRule<Game::Interface::Quillon::IEarlyWinRule>();
    // On a timed level without an early win rule, completed goals do not end the game here: with a
    // LevelTime of 60 the win is decided when END_GAME arrives. With a LevelTime of 0 the last
    // goal wins at once.
    if ((untimed || earlyWin) && (!_services.goals || _services.goals->AllGoalsCompleted()))
        GameEnd(true, "");
}

void QuillonGameplayManager::OnRevive() {
    // Set here and not in Revive, so calling Revive directly continues the game without a freeze.
    _reviveFreezeTime = static_cast<float>(QuillonGameContext::ReviveBotFreezeTime);
    Revive();
}

void QuillonGameplayManager::Revive() {
    _services.context->IncreaseReviveCounter();
    if (QuillonGameContext::ReviveCountdown && _services.notices) {
        CountdownThenContinue(weak_from_this()).Forget();
    } else {
        ContinueGame();
    }
}

// Holds just the notices while waiting. If the manager is gone when the countdown finishes,
// nothing is continued.
Engine::Tasks::Task<> QuillonGameplayManager::CountdownThenContinue(
    std::weak_ptr<QuillonGameplayManager> self) {
    std::shared_ptr<ILevelNotices> notices;
    if (auto manager = self.lock()) notices = manager->_services.notices;
    if (notices) co_await notices->ShowCountdown();
    if (auto manager = self.lock()) manager->ContinueGame();
}

void QuillonGameplayManager::ContinueGame() {
    // Lowering the flag lets GameEnd act again, so a revived level can be won or lost anew.
    _isGameEnd = false;
    _outcome.reset();
    Dispatcher().Dispatch(CoreGameplayEvent(CoreGameplayEvent::CONTINUE_GAME));
}

// Mechanics born during play get the same setup that InitBoard gives the stored ones. They come
// here from the board's signal by way of the dispatcher.
void QuillonGameplayManager::OnMechanicCreated(CellMechanicEvent& event) {
    if (auto* controller = GetMechanicController(event.Mechanic().get()))
        controller->SetupMechanic(event.Mechanic());
}

void QuillonGameplayManager::OnAdPlaceRemoved() {
    // The opened lock's cell counts for the fill from now on, so the fill stays within 1.
    _levelCellsCount = 0;
    for (const auto& cell : _cells) {
        if (!cell->HasMechanic(CellMechanicProperty::CellLock)) ++_levelCellsCount;
    }
    // Publishes the fraction for the new count straight away. With 13 cleaned cells, opening one
    // more cell beside 26 takes it from 0.5 to about 0.48.
    OnChangeHighlight();
}

void QuillonGameplayManager::FailedAdNotice() {
    if (_services.notices) _services.notices->ShowTextNotice("ads.rewarded.error");
}

void QuillonGameplayManager::FailedAdActivate() {
    HeldCountdown(weak_from_this()).Forget();
}

// Takes its own references to the clock and the notices, so the hold can be lifted even if the
// manager is destroyed during the countdown. Without a clock there is nothing to hold, and the
// countdown is not shown either.
Engine::Tasks::Task<> QuillonGameplayManager::HeldCountdown(std::weak_ptr<QuillonGameplayManager> self) {
    std::shared_ptr<Game::Interface::Quillon::IQuillonTimeManager> clock;
    std::shared_ptr<ILevelNotices> notices;
    if (auto manager = self.lock()) {
        clock = manager->_services.clock;
        notices = manager->_services.notices;
    }
    if (!clock) co_return;
    clock->SetWaiting(true);
    // The hold ends however the countdown does: a clock left waiting would freeze the level.
    std::exception_ptr failure;
    try {
        if (notices) co_await notices->ShowCountdown();
    } catch (...) {
        failure = std::current_exception();
    }
    clock->SetWaiting(false);
    // Passed on only after the clock has been released.
    if (failure) std::rethrow_exception(failure);
}

void QuillonGameplayManager::OnChangeHighlight() {
    int cleaned = 0;
    for (const auto& cell : _cells) {
        if (cell->HighlightType() == HighlightType::Player) ++cleaned;
    }
    // A board without playable cells is not filled at all (never 0 / 0).
    const float fraction =
        _levelCellsCount > 0 ? static_cast<float>(cleaned) / static_cast<float>(_levelCellsCount) : 0.f;
    // The value is a fraction from 0 to 1, not a percentage: 13 cleaned cells out of 26 give 0.5.
    // It is stored before FILL is sent, so listeners that read the context get the new value.
    _services.context->SetFillPercent(fraction);
    Dispatcher().Dispatch(FillEvent(FillEvent::FILL));
}

}  // namespace Game::Quillon
