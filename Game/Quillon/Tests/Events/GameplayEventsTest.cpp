/*
 * Checks two contracts of the gameplay events: the exact text of their type constants, and how a
 * dispatched event's payload reaches a handler's parameters. The first is one parameterized test
 * run over a table of constant and literal pairs. The second subscribes a small handler owner to a
 * real dispatcher, sends move and kill events through it and reads back what the owner stored.
 * Delivery has to finish inside Dispatch, because the assertions follow it directly with no frame
 * loop to step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Events/BoardClickEvent.h"
#include "Game/Quillon/Events/BoardPlayerEvent.h"
#include "Game/Quillon/Events/CellMechanicEvent.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/DeadlockEvent.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Events/GameLoseEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceEvent.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/Player/PlayerMoveEvent.h"

namespace {

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

// One row of the table: the constant as the event class defines it, and the text it has to hold.
struct TypeString {
    const char* constant;
    const char* expected;
};

// Carries nothing but the parameter type; its name ties the test body to the table that
// instantiates it.
class GameplayEventTypes : public ::testing::TestWithParam<TypeString> {};

TEST_P(GameplayEventTypes, HoldTheirExactTypeStrings) {
    // Compares characters. EXPECT_EQ on two const char* would compare addresses, and its result
    // would hang on whether equal literals happen to share storage.
    EXPECT_STREQ(GetParam().constant, GetParam().expected);
}

// Each row runs as its own test, so a failure points at one constant. The expected text is spelled
// out by hand instead of being built from the constant, otherwise a changed value would still
// match itself. A new constant is covered once it gets a row here.
INSTANTIATE_TEST_SUITE_P(
    AllEvents, GameplayEventTypes,
    ::testing::Values(
        TypeString{CoreGameplayEvent::START_GAME_PREPARE, "CoreGameplayEvent.START_GAME_PREPARE"},
        TypeString{CoreGameplayEvent::START_GAME_COUNTDOWN, "CoreGameplayEvent.START_GAME_COUNTDOWN"},
        TypeString{CoreGameplayEvent::START_GAME, "CoreGameplayEvent.START_GAME"},
        TypeString{CoreGameplayEvent::PAUSED, "CoreGameplayEvent.PAUSED"},
        TypeString{CoreGameplayEvent::END_GAME, "CoreGameplayEvent.END_GAME"},
        TypeString{CoreGameplayEvent::REVIVE, "CoreGameplayEvent.REVIVE"},
        TypeString{CoreGameplayEvent::CONTINUE_GAME, "CoreGameplayEvent.CONTINUE_GAME"},
        TypeString{CoreGameplayEvent::WIN, "CoreGameplayEvent.WIN"},
        TypeString{CoreGameplayEvent::LEAVE_GAME, "CoreGameplayEvent.LEAVE_GAME"},
        TypeString{CoreGameplayEvent::RESTART_GAME, "CoreGameplayEvent.RESTART_GAME"},
        TypeString{CoreGameplayEvent::RESTART_GAME_CORE, "CoreGameplayEvent.RESTART_GAME_CORE"},
        TypeString{BoardClickEvent::CLICK, "BoardClickEvent.CLICK"},
        TypeString{BotKilledEvent::KILLED, "BotKilledEvent.KILLED"},
        TypeString{CellMechanicEvent::MECHANIC_RUNTIME_CREATED, "CellMechanicEvent.MECHANIC_RUNTIME_CREATED"},
        TypeString{MechanicMoveEvent::FINISHED_MOVE, "MechanicMoveEvent.FINISHED_MOVE"},
        TypeString{MechanicMoveEvent::STOPPED, "MechanicMoveEvent.STOPPED"},
        TypeString{PlayerMoveEvent::MOVE_STARTED, "PlayerMoveEvent.MOVE_STARTED"},
        TypeString{PlayerMoveEvent::DIRECTION_CHANGED, "PlayerMoveEvent.DIRECTION_CHANGED"},
        TypeString{FillEvent::FILL, "FillEvent.FILL"}, TypeString{FillEvent::PLAYER, "FillEvent.PLAYER"},
        TypeString{FillEvent::BOT, "FillEvent.BOT"}, TypeString{GameLoseEvent::LOSE, "GameLoseEvent.LOSE"},
        TypeString{BoardPlayerEvent::START_PLAY, "BoardPlayerEvent.START_PLAY"},
        TypeString{BoardPlayerEvent::END_PLAY, "BoardPlayerEvent.END_PLAY"},
        TypeString{BoardPlayerEvent::MATCH_PLAYED, "BoardPlayerEvent.MATCH_PLAYED"},
        TypeString{DeadlockEvent::DEADLOCK, "DeadlockEvent.DEADLOCK"},
        TypeString{GoalEvent::COMPLETED, "GoalEvent.COMPLETED"},
        TypeString{GoalEvent::UNCOMPLETED, "GoalEvent.UNCOMPLETED"},
        TypeString{GoalProgressEvent::PROGRESS_CHANGED, "GoalProgressEvent.PROGRESS_CHANGED"},
        TypeString{BoosterEvent::ACTIVATED, "BoosterEvent.ACTIVATED"},
        TypeString{AdFieldSlowerEvent::ACTIVATE_AD_SLOWER, "AdFieldSlowerEvent.ACTIVATE_AD_SLOWER"},
        TypeString{AdFieldSlowerEvent::FAILED_ACTIVATE, "AdFieldSlowerEvent.FAILED_ACTIVATE"},
        TypeString{AdPlaceEvent::REMOVED, "AdPlaceEvent.REMOVED"}));

class BaseBot {
public:
    // The virtual destructor makes the class polymorphic, which typeid(*bot) needs to find the
    // run-time class, and lets a DerivedBot be deleted through a BaseBot pointer.
    virtual ~BaseBot() = default;
};
class DerivedBot : public BaseBot {};

// Binds payloads by member name, as level handlers do.
class PayloadReader : public Core::Events::HandlesEvents<PayloadReader> {
public:
    // The last argument lists payload members in the order of the method's parameters: "BotType,
    // CellPosition" fills type, then cell. Both move events share one method, so their results
    // land in one list in dispatch order.
    static void DeclareHandlers(Core::Events::HandlerTable<PayloadReader>& t) {
        t.On(MechanicMoveEvent::STOPPED, &PayloadReader::OnMove, 0, "Direction")
            .On(MechanicMoveEvent::FINISHED_MOVE, &PayloadReader::OnMove, 0, "Direction")
            .On(BotKilledEvent::KILLED, &PayloadReader::OnKilled, 0, "BotType, CellPosition");
    }
    // The optional keeps a missing direction apart from a direction that is present and equals
    // None.
    void OnMove(std::optional<Direction> direction) { directions.push_back(direction); }
    // The type must not be null, as it is dereferenced at once. It is stored as a type_index
    // because a type_info cannot be copied into a vector.
    void OnKilled(const std::type_info* type, Vec2Int cell) {
        killed.push_back(std::type_index(*type));
        cells.push_back(cell);
    }

    std::vector<std::optional<Direction>> directions;
    std::vector<std::type_index> killed;
    std::vector<Vec2Int> cells;
};

TEST(GameplayEvents, HandlersBindPayloadsByName) {
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    auto reader = std::make_shared<PayloadReader>();
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = reader;
    // Adds one listener for each method in the owner's table, so a handler left out of
    // DeclareHandlers would not be called.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Level", method));
    });

    // A stop carries no direction at all, which a handler must not take for None.
    dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::STOPPED, nullptr));
    dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::FINISHED_MOVE, nullptr, Direction::None));
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(reader->directions.size(), 2u);
    EXPECT_FALSE(reader->directions[0].has_value());
    // An empty optional differs from one holding None, so this checks presence and value together.
    EXPECT_EQ(reader->directions[1], std::optional<Direction>(Direction::None));

    // The bot type is the killed bot's own class, so a derived bot is not its base.
    std::unique_ptr<BaseBot> bot = std::make_unique<DerivedBot>();
    // typeid on the dereferenced pointer is evaluated at run time and yields DerivedBot, although
    // the pointer is declared as BaseBot. The cell {3, -1} has unequal coordinates of different
    // sign, so a swapped pair or a lost sign would show.
    dispatcher->Dispatch(BotKilledEvent(BotKilledEvent::KILLED, typeid(*bot), {3, -1}));
    ASSERT_EQ(reader->killed.size(), 1u);
    EXPECT_EQ(reader->killed[0], std::type_index(typeid(DerivedBot)));
    EXPECT_NE(reader->killed[0], std::type_index(typeid(BaseBot)));
    EXPECT_EQ(reader->cells[0], (Vec2Int{3, -1}));
}

}  // namespace
