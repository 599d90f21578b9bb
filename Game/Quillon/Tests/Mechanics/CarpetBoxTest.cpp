/*
 * Checks how carpets and boxes wear out, block movement and count for goals. A small board sends
 * move events through a real dispatcher to the hit controller, which lowers durability and
 * announces destroyed cells; a recorder on the same dispatcher collects those announcements. The
 * last test leaves out the hit controller and feeds destruction events straight to the goals
 * manager, so hits and goal counting are tested apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/Injector.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/MechanicDestroyedEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Goals/CountingGoalController.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Mechanics/Bot/BotMovementLogic.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanicData.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicHitController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

namespace {

class Recorder final : public Core::Events::HandlesEvents<Recorder> {
public:
    // The name "CellPosition" selects the event's value that is passed to OnDestroyed. OnProgress
    // names none and takes no argument, so it can only count calls.
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(MechanicDestroyedEvent::DESTROYED, &Recorder::OnDestroyed, 0, "CellPosition")
            .On(GoalProgressEvent::PROGRESS_CHANGED, &Recorder::OnProgress);
    }
    void Inject(Engine::Container::Injector&) {}
    void OnDestroyed(Vec2Int cell) { destroyed.push_back(cell); }
    void OnProgress() { ++progress; }
    std::vector<Vec2Int> destroyed;
    int progress = 0;
};

// A 4 x 1 board: the piece at (0, 0), a carpet at (1, 0), a box at (3, 0).
struct HitBoard {
    // The handlers are registered in the body, when the default initializers below have already
    // made the dispatcher, the hit controller and the recorder.
    HitBoard(int carpet, int box) : grid(MakeGrid(4, 1)), board(std::make_shared<MechanicBoard>(grid)) {
        RegisterHandlers(dispatcher, hits);
        RegisterHandlers(dispatcher, recorder);
        grid->Item({0, 0})->AddMechanic(player);
        CarpetMechanicData carpetData;
        carpetData.Durability = carpet;
        grid->Item({1, 0})->AddMechanic(carpetData.ToCellMechanic());
        BoxMechanicData boxData;
        boxData.Durability = box;
        grid->Item({3, 0})->AddMechanic(boxData.ToCellMechanic());
    }
    ~HitBoard() { UnregisterHandlers(*dispatcher, hits); }
    // A copy would share the hit controller, and the first of the two to be destroyed would
    // unregister it for the other as well.
    HitBoard(const HitBoard&) = delete;
    HitBoard& operator=(const HitBoard&) = delete;
    void FinishAt(const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mover, Vec2Int cell) {
        // The event is built without a cell, so the mover's position has to be right before the
        // dispatch.
        mover->SetPosition(cell);
        dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::FINISHED_MOVE, mover, Direction::Right));
    }
    void StopAt(Vec2Int cell, Direction direction) {
        player->SetPosition(cell);
        // Position and direction together tell which cell stopped the piece, so both are set
        // before the event goes out.
        player->SetDirection(direction);
        dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::STOPPED, player));
    }
    // Gives null once the carpet has been removed from its cell, which the tests use as the sign
    // of destruction.
    std::shared_ptr<CarpetMechanic> Carpet() const {
        return grid->Item({1, 0})->GetMechanic<CarpetMechanic>();
    }
    std::shared_ptr<BoxMechanic> Box() const { return grid->Item({3, 0})->GetMechanic<BoxMechanic>(); }

    // The order of these members matters: board is built from grid, and hits takes board and
    // dispatcher in its initializer, so all of them must be declared before it.
    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<DurableMechanicHitController> hits =
        std::make_shared<DurableMechanicHitController>(board, dispatcher);
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<PlayerMechanic> player = std::make_shared<PlayerMechanic>();
};

}  // namespace

TEST(CarpetBox, ThePieceStepOntoACarpetHitsItOnceAndTheLastHitTakesItAway) {
    HitBoard level(2, 1);
    // This pointer keeps the carpet readable on its own, apart from whether the board still holds
    // it.
    auto carpet = level.Carpet();
    int damaged = 0;
    carpet->OnDamaged().Add([&] { ++damaged; });
    level.FinishAt(level.player, {1, 0});
    EXPECT_EQ(carpet->Durability(), 1);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(level.Carpet(), carpet);
    // A bot passing over it does not wear it.
    level.FinishAt(std::make_shared<MosquitoBot>(), {1, 0});
    EXPECT_EQ(carpet->Durability(), 1);
    // The piece has to leave and come back for a second hit. That takes the durability from 1 to 0
    // and removes the carpet.
    level.FinishAt(level.player, {2, 0});
    level.FinishAt(level.player, {1, 0});
    EXPECT_EQ(level.Carpet(), nullptr);
    EXPECT_EQ(level.recorder->destroyed, (std::vector<Vec2Int>{{1, 0}}));
}

TEST(CarpetBox, ThePieceStoppedByABoxHitsItAndOnlyThatBox) {
    HitBoard level(1, 2);
    auto box = level.Box();
    // Facing left from (2, 0) means facing the carpet at (1, 0), which has one hit left. The empty
    // destroyed list below shows that a stop beside a carpet does not wear it.
    level.StopAt({2, 0}, Direction::Left);  // stopped, but the box is behind it
    level.StopAt({2, 0}, Direction::None);
    EXPECT_EQ(box->Durability(), 2);
    // From (2, 0) a step right leads to (3, 0), the box's cell, so this stop is a hit and the
    // durability goes from 2 to 1.
    level.StopAt({2, 0}, Direction::Right);
    EXPECT_EQ(box->Durability(), 1);
    EXPECT_TRUE(level.recorder->destroyed.empty());
    level.StopAt({2, 0}, Direction::Right);
    EXPECT_EQ(level.Box(), nullptr);
    EXPECT_EQ(level.recorder->destroyed, (std::vector<Vec2Int>{{3, 0}}));
    // The blocking goes away with the box, so the cell can be entered again.
    EXPECT_TRUE(level.grid->IsWalkable({3, 0}));
}

TEST(CarpetBox, ABoxBlocksItsCellForThePieceAndTheBotsPathsACarpetDoesNot) {
    HitBoard level(1, 1);
    EXPECT_TRUE(level.grid->IsWalkable({1, 0}));
    EXPECT_FALSE(level.grid->IsWalkable({3, 0}));
    std::optional<std::vector<CustomerPathNode>> path;
    // The only path onto the box's cell would have to enter it.
    ASSERT_TRUE(BotMovementLogic::CanReach({0, 0}, *level.grid, Vec2Int{3, 0}, path));
    // A node may name the box's cell only when it is marked as taking goods, which happens from
    // beside it. A plain step onto (3, 0) would mean the bot walks through the box.
    for (const CustomerPathNode& node : *path)
        EXPECT_TRUE(node.IsTakeGoods || node.Position != (Vec2Int{3, 0}));
    // The neighbours of (2, 0) on this one-row board are the carpet's cell and the box's cell.
    // With the box ruled out, the random choice has a single possible answer.
    EXPECT_EQ(BotMovementLogic::Random({2, 0}, *level.grid), (Vec2Int{1, 0}));
}

TEST(CarpetBox, UsedUpCarpetsAndBoxesCountForTheirGoals) {
    Engine::Runtime::TestLoop loop;
    auto level = RectangleLevel(0, 0, 1, 1);
    auto carpetGoal = std::make_shared<CarpetGoal>();
    carpetGoal->Count = 2;
    auto boxGoal = std::make_shared<BoxGoal>();
    boxGoal->Count = 1;
    level->Goals = {carpetGoal, boxGoal};
    LevelScene scene(level);
    // The event layer is attached before the manager and the recorder are instantiated, so that
    // both can hear the events dispatched below.
    auto dispatcher = Core::Events::AttachEventLayer(*scene.container);
    scene.container->Bind<QuillonGameContext>().FromInstance(scene.context);
    scene.container->Bind<GoalsConfig>().FromInstance(GoalLooks::DefaultConfig());
    scene.container->Bind<GoalControllerFactory>().AsSingle();
    scene.context->Prepare(1);
    auto manager = scene.container->Instantiate<GoalsManager>();
    auto recorder = scene.container->Instantiate<Recorder>();
    // The goal controllers are looked at only after this event. Their order follows level->Goals:
    // carpets at index 0, boxes at index 1.
    dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_PREPARE));
    ASSERT_EQ(manager->Controllers().size(), 2u);

    // No such carpet was ever on the board; the event alone, through the type of its mechanic,
    // decides which goal counts it.
    dispatcher->Dispatch(MechanicDestroyedEvent(MechanicDestroyedEvent::DESTROYED,
                                                std::make_shared<CarpetMechanic>(0), {1, 0}));
    EXPECT_EQ(
        std::dynamic_pointer_cast<CountingGoalController<CarpetGoal>>(manager->Controllers()[0])->Counter(),
        1);
    // The zero shows two things: counters run up from zero, since this goal's count is 1, and a
    // carpet does not touch the box goal.
    EXPECT_EQ(
        std::dynamic_pointer_cast<CountingGoalController<BoxGoal>>(manager->Controllers()[1])->Counter(), 0);
    // One destroyed carpet gives one progress event, although two goals are being tracked.
    EXPECT_EQ(recorder->progress, 1);
    dispatcher->Dispatch(
        MechanicDestroyedEvent(MechanicDestroyedEvent::DESTROYED, std::make_shared<BoxMechanic>(0), {1, 1}));
    dispatcher->Dispatch(MechanicDestroyedEvent(MechanicDestroyedEvent::DESTROYED,
                                                std::make_shared<CarpetMechanic>(0), {0, 1}));
    // By now two carpets of 2 and one box of 1 have been counted, so both goals are met.
    EXPECT_TRUE(manager->AllGoalsCompleted());
    scene.container->Teardown();
}
