/*
 * Checks how MovingMechanicsManager carries a mover from cell to cell on a row of three: timing,
 * the cap on long frames, stopping, and which cells may be entered. Tests place a mover, then call
 * OnTick or OnMoveFinished directly, without a game loop. Results are read from three places: the
 * mover's own state, the grid, and the events noted by MoveListener. Journal entries come from a
 * controller registered for PieceMover only.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Manager/MovingMechanicsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;

namespace {

// Differs from TestMover only in reporting the Player property, which is what makes its stops
// announced while a plain mover's stay silent.
class PieceMover final : public TestMover {
public:
    using TestMover::TestMover;
    CellMechanicProperty Properties() const override { return CellMechanicProperty::Player; }
};

class MoveListener : public Core::Events::HandlesEvents<MoveListener> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<MoveListener>& t) {
        t.On(MechanicMoveEvent::STOPPED, &MoveListener::Note, 0, "type, Direction")
            .On(MechanicMoveEvent::FINISHED_MOVE, &MoveListener::Note, 0, "type, Direction");
    }
    void Note(const std::string& type, std::optional<Direction> direction) {
        // Appends the direction's number when there is one: a finished move to the right reads
        // "MechanicMoveEvent.FINISHED_MOVE 4", a stop without direction just the type.
        events.push_back(type + (direction ? " " + std::to_string(static_cast<int>(*direction)) : ""));
    }
    std::vector<std::string> events;
};

struct MovementScene {
    MovementScene() {
        RegisterHandlers(dispatcher, listener);
        controllers->Add(std::make_shared<JournalMovingController<PieceMover>>("piece"));
    }
    // Sets position and next position to the same cell, so the mover starts at rest, and enters it
    // in that cell's mechanics. Mover and grid must agree, because tests look it up through both.
    template <class M>
    std::shared_ptr<M> Place(std::shared_ptr<M> mover, Vec2Int at) {
        mover->SetPosition(at);
        mover->SetNextPosition(at);
        grid->RequireCell(at)->AddMechanic(mover);
        return mover;
    }
    std::shared_ptr<QuillonGrid> grid = MakeGrid(3, 1);
    std::shared_ptr<MechanicBoard> board = std::make_shared<MechanicBoard>(grid);
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<MechanicControllers> controllers = std::make_shared<MechanicControllers>();
    // Built from the three members above, so it has to stay declared after them. The controller
    // added in the constructor body still reaches it, since the collection is shared.
    MovingMechanicsManager movement{board, dispatcher, controllers};
    std::shared_ptr<MoveListener> listener = std::make_shared<MoveListener>();
};

TEST(MovingMechanics, SpeedTwentyStepTakesFourteenTicksAtSixtyPerSecond) {
    MovementScene scene;
    auto mover = scene.Place(std::make_shared<TestMover>(20.f, Direction::Right), {0, 0});
    mover->SetNextPosition({1, 0});
    int reachedOne = 0;
    int arrived = 0;
    // Stops at arrival or after 20 ticks, so a mover that never arrives fails the checks rather
    // than hanging. A zero in either counter means the event didn't happen.
    for (int tick = 1; tick <= 20 && arrived == 0; ++tick) {
        const int result = scene.movement.OnTick(mover, 1.f / 60.f);
        if (reachedOne == 0 && mover->MoveProgress() >= 1.f) reachedOne = tick;
        if (result == MovingMechanicsManager::Arrived) arrived = tick;
    }
    // Filling the progress and arriving are separate ticks: the 13th brings progress to 1, and the
    // 14th moves the mover into the new cell and sends the event.
    EXPECT_EQ(reachedOne, 13);
    EXPECT_EQ(arrived, 14);
    EXPECT_EQ(mover->Position(), (Vec2Int{1, 0}));
    EXPECT_EQ(scene.grid->GetCellPosition(mover), (Vec2Int{1, 0}));
    EXPECT_EQ(scene.listener->events, (std::vector<std::string>{"MechanicMoveEvent.FINISHED_MOVE 4"}));
}

TEST(MovingMechanics, LongFrameIsCappedAtOneCellWithoutExcess) {
    MovementScene scene;
    auto mover = scene.Place(std::make_shared<TestMover>(20.f, Direction::Right), {0, 0});
    mover->SetNextPosition({1, 0});
    // At 13 ticks a cell takes about 0.22 s, so half a second would cover more than two cells.
    // Progress stops at 1 instead, and the surplus isn't carried over as excess.
    EXPECT_EQ(scene.movement.OnTick(mover, 0.5f), MovingMechanicsManager::Moving);
    EXPECT_EQ(mover->MoveProgress(), 1.f);
    EXPECT_EQ(scene.movement.OnTick(mover, 0.5f), MovingMechanicsManager::Arrived);
    EXPECT_EQ(mover->MoveExcess(), 0.f);
    // Choosing the next cell is a step of its own: still heading right from (1, 0), the mover aims
    // at (2, 0) with progress back at 0.
    scene.movement.OnMoveFinished(mover);
    EXPECT_EQ(mover->NextPosition(), (Vec2Int{2, 0}));
    EXPECT_EQ(mover->MoveProgress(), 0.f);
}

TEST(MovingMechanics, PieceAtAWallStopsWithoutDirectionAndABotStopsSilently) {
    // AutoTurn is process-wide, so its value is saved here and put back at the end.
    const bool autoTurn = QuillonGameContext::AutoTurn;
    QuillonGameContext::AutoTurn = false;
    MovementScene scene;
    auto piece = scene.Place(std::make_shared<PieceMover>(20.f, Direction::Right), {2, 0});
    // The piece stands in the last cell of the row and (3, 0) doesn't exist, so it loses its
    // direction and its next position stays its own cell.
    scene.movement.OnMoveFinished(piece);
    EXPECT_EQ(piece->Direction(), Direction::None);
    EXPECT_EQ(piece->NextPosition(), (Vec2Int{2, 0}));
    EXPECT_EQ(scene.listener->events, (std::vector<std::string>{"MechanicMoveEvent.STOPPED"}));
    EXPECT_EQ(GameplayJournal().back(), "piece move finished");

    auto other = scene.Place(std::make_shared<TestMover>(20.f, Direction::Left), {0, 0});
    scene.movement.OnMoveFinished(other);
    EXPECT_EQ(other->Direction(), Direction::None);
    // Still one event, the piece's: the plain mover stopped at the left edge without adding
    // another.
    EXPECT_EQ(scene.listener->events.size(), 1u);
    QuillonGameContext::AutoTurn = autoTurn;
}

TEST(MovingMechanics, ShapeBlockersRefuseEntryAndWalkableItemsDoNot) {
    MovementScene scene;
    auto mover = scene.Place(std::make_shared<TestMover>(20.f, Direction::Right), {0, 0});
    scene.grid->RequireCell({1, 0})->AddMechanic(WalkableItem());
    EXPECT_TRUE(scene.movement.CanMoveToCell(*mover, {1, 0}, mover));
    // The walkable item is still in the cell, so a single blocker among its mechanics is enough to
    // refuse entry.
    scene.grid->RequireCell({1, 0})->AddMechanic(Blocker());
    EXPECT_FALSE(scene.movement.CanMoveToCell(*mover, {1, 0}, mover));
    // No cell exists at (-1, 0), which refuses entry just as a blocker does.
    EXPECT_FALSE(scene.movement.CanMoveToCell(*mover, {-1, 0}, mover));
    scene.movement.OnMoveFinished(mover);
    EXPECT_EQ(mover->Direction(), Direction::None);
}

}  // namespace
