/*
 * Checks how MechanicSuckers::Apply moves mechanics off the grid and into the mechanics that
 * swallow them. Apply gets the placed mechanics as a list of spots together with the grid; a
 * swallower of higher priority acts first, and equal ones act in list order. Whatever a swallower
 * accepts leaves its cell and lives on in the swallower's content, and whatever it refuses stays
 * where it was. The last test runs the same step inside a whole level start, to fix its place
 * between the placing of mechanics and the prepare event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Board/IBasicMechanicSucker.h"
#include "Game/Quillon/Board/IShapedMechanicSucker.h"
#include "Game/Quillon/Board/MechanicSuckers.h"
#include "Game/Quillon/Board/MechanicsSuckerPriority.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::ICellMechanic;

namespace {

using CellMechanicPtr = std::shared_ptr<ICellMechanic>;

// A mechanic no lock takes (as the ad-locked area spares catwalks).
class Spared final : public BaseCellMechanic {};

// A rectangle lock: keeps what it takes with its offset; spares other locks and Spared.
class TestLock final : public BaseCellMechanic, public IShapedMechanicSucker {
public:
    // Without an explicit priority all locks are equal, which leaves the order of the list to
    // decide between overlapping ones.
    explicit TestLock(Vec2Int size, int priority = MechanicsSuckerPriority::AD_PLACE_LOCK)
        : _size(size), _priority(priority) {}
    CellMechanicProperty Properties() const override {
        return CellMechanicProperty::Visible | CellMechanicProperty::ShapeBlocker |
               CellMechanicProperty::CellLock;
    }
    int Priority() const override { return _priority; }
    // Points are relative to the lock's own cell, column by column. A size of {2, 3} gives {0,0},
    // {0,1}, {0,2}, {1,0}, {1,1}, {1,2}.
    std::vector<Vec2Int> GetPoints() const override {
        std::vector<Vec2Int> points;
        for (int x = 0; x < _size.x; ++x)
            for (int y = 0; y < _size.y; ++y) points.push_back({x, y});
        return points;
    }
    // Returning false leaves the mechanic on the board. Since locks refuse each other, an
    // overlapped lock stays on its cell.
    bool TrySuckMechanic(const CellMechanicPtr& mechanic, Vec2Int offset) override {
        if (dynamic_cast<TestLock*>(mechanic.get()) || dynamic_cast<Spared*>(mechanic.get())) return false;
        content.emplace_back(offset, mechanic);
        return true;
    }
    // Position holds the offset from the lock, not a board cell. The stored pointers keep the
    // swallowed mechanics alive once the grid has let them go.
    std::vector<MechanicSpot<>> content;

private:
    Vec2Int _size;
    int _priority;
};

// A chest on one cell that takes everything there.
class TestChest final : public BaseCellMechanic, public IBasicMechanicSucker {
public:
    int Priority() const override { return MechanicsSuckerPriority::SURPRISE_CHEST; }
    // Accepts without looking, even a chest. A content that holds just the other mechanic
    // therefore shows that Apply does not offer a swallower to itself.
    bool TrySuckMechanic(const CellMechanicPtr& mechanic) override {
        content.push_back(mechanic);
        return true;
    }
    std::vector<CellMechanicPtr> content;
};

// Keeps the grid and the list of spots in step, since Apply needs both. The order of the Put calls
// stands for the order of the level.
struct Board {
    template <class T>
    std::shared_ptr<T> Put(std::shared_ptr<T> mechanic, Vec2Int cell) {
        grid->RequireCell(cell)->AddMechanic(mechanic);
        spots.emplace_back(cell, mechanic);
        return mechanic;
    }
    std::size_t CountAt(Vec2Int cell) const { return grid->Item(cell)->Mechanics().size(); }

    std::shared_ptr<QuillonGrid> grid = MakeGrid(6, 6);
    std::vector<MechanicSpot<>> spots;
};

}  // namespace

TEST(MechanicSuckersTest, AShapedSuckerTakesWhatLiesInItsShapeButItselfAndWhatItSpares) {
    Board board;
    auto origin = board.Put(WalkableItem(), Vec2Int{1, 1});
    // Covers x from 1 to 2 and y from 1 to 3. The coin at {2, 3} sits in the far corner with
    // offset {1, 2}, Spared lies inside at offset {0, 1}, and {3, 1} is one column too far.
    auto lock = board.Put(std::make_shared<TestLock>(Vec2Int{2, 3}), Vec2Int{1, 1});
    auto coin = board.Put(WalkableItem(), Vec2Int{2, 3});
    board.Put(std::make_shared<Spared>(), Vec2Int{1, 2});
    auto outside = board.Put(WalkableItem(), Vec2Int{3, 1});
    MechanicSuckers::Apply(board.spots, *board.grid);

    ASSERT_EQ(lock->content.size(), 2u);
    // The origin comes before the coin both in the order of the points and in the order of the Put
    // calls, so these indices do not tell which of the two orders Apply follows.
    EXPECT_EQ(lock->content[0].Mechanic, origin);
    EXPECT_EQ(lock->content[0].Position, (Vec2Int{0, 0}));
    EXPECT_EQ(lock->content[1].Mechanic, coin);
    EXPECT_EQ(lock->content[1].Position, (Vec2Int{1, 2}));
    EXPECT_EQ(board.grid->Item({1, 1})->Mechanics(), std::vector<CellMechanicPtr>{lock});
    EXPECT_TRUE(board.grid->Item({2, 3})->IsEmpty());
    EXPECT_EQ(board.CountAt({1, 2}), 1u);
    EXPECT_EQ(board.grid->Item({3, 1})->Mechanics(), std::vector<CellMechanicPtr>{outside});
}

TEST(MechanicSuckersTest, OverlappingLocksGoInLevelOrderAndAHigherPriorityGoesFirst) {
    Board board;
    // The first lock covers 0 to 1 on both axes and the second 1 to 2, so they share only {1, 1}.
    // With equal priority the first in the list gets the item there, at offset {1, 1}, and the
    // second finds nothing left.
    auto first = board.Put(std::make_shared<TestLock>(Vec2Int{2, 2}), Vec2Int{0, 0});
    auto second = board.Put(std::make_shared<TestLock>(Vec2Int{2, 2}), Vec2Int{1, 1});
    auto shared = board.Put(WalkableItem(), Vec2Int{1, 1});
    // Listed after the lock that covers it, but of higher priority: it takes what lies on
    // its cell before that lock looks, and the lock then takes the chest.
    auto cover = board.Put(std::make_shared<TestLock>(Vec2Int{2, 2}), Vec2Int{4, 4});
    auto chest = board.Put(std::make_shared<TestChest>(), Vec2Int{5, 5});
    auto treasure = board.Put(WalkableItem(), Vec2Int{5, 5});
    MechanicSuckers::Apply(board.spots, *board.grid);

    ASSERT_EQ(first->content.size(), 1u);
    EXPECT_EQ(first->content[0].Mechanic, shared);
    EXPECT_EQ(first->content[0].Position, (Vec2Int{1, 1}));
    EXPECT_TRUE(second->content.empty());
    // The second lock stands on the shared cell too, but the first one refuses locks, so it stays.
    EXPECT_EQ(board.grid->Item({1, 1})->Mechanics(), std::vector<CellMechanicPtr>{second});
    EXPECT_EQ(chest->content, std::vector<CellMechanicPtr>{treasure});
    // One entry and not two: the treasure had already left the grid for the chest, so the lock
    // takes it only indirectly, inside the chest.
    ASSERT_EQ(cover->content.size(), 1u);
    EXPECT_EQ(cover->content[0].Mechanic, chest);
    EXPECT_TRUE(board.grid->Item({5, 5})->IsEmpty());
}

TEST(MechanicSuckersTest, AShapeReachingOffTheBoardTakesOnlyFromItsCells) {
    Board board;
    // Replace the grid before the first Put, which writes to the current one. Most of the nine
    // points of the 3 by 3 lock have no cell here, and Apply has to pass over them without
    // failing.
    board.grid = MakeGrid(2, 2, {{1, 1}});
    auto lock = board.Put(std::make_shared<TestLock>(Vec2Int{3, 3}), Vec2Int{0, 0});
    auto item = board.Put(WalkableItem(), Vec2Int{1, 0});
    MechanicSuckers::Apply(board.spots, *board.grid);
    ASSERT_EQ(lock->content.size(), 1u);
    EXPECT_EQ(lock->content[0].Mechanic, item);
}

namespace {

// Stored records of the lock and a plain item, in level-file coordinates.
class StoredLock final : public MechanicData {
public:
    // Keeps a second pointer to the lock it makes, because the level builds its mechanics itself
    // and the test needs to read this one's content afterwards. The method is const, hence the
    // mutable field.
    std::shared_ptr<ICellMechanic> ToCellMechanic() const override {
        auto lock = std::make_shared<TestLock>(Vec2Int{2, 3});
        made = lock;
        return lock;
    }
    mutable std::shared_ptr<TestLock> made;
};

class PrepareListener final : public Core::Events::HandlesEvents<PrepareListener> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<PrepareListener>& t) {
        t.On(CoreGameplayEvent::START_GAME_PREPARE, &PrepareListener::OnPrepare);
    }
    // Calling an empty std::function throws, so onPrepare must be set before the event can arrive.
    void OnPrepare() { onPrepare(); }
    std::function<void()> onPrepare;
};

}  // namespace

// The level's set-up swallows after placing (offsets from the lock's shifted cell) and before
// the board is announced, so nothing swallowed is ever seen on the board.
TEST(MechanicSuckersTest, TheLevelSwallowsBeforeTheBoardIsPrepared) {
    // The level's cells start at {2, 3}, and the grid is shifted to start at {0, 0}. The lock at
    // {4, 5} thus lands on {2, 2} and the coin at {5, 7} on {3, 4}, which is offset {1, 2} from
    // the lock.
    auto level = RectangleLevel(2, 3, 8, 9);
    auto lock = std::make_shared<StoredLock>();
    lock->Position = {4, 5};
    auto coin = std::make_shared<TestMechanicData>();
    coin->Position = {5, 7};
    coin->Properties = CellMechanicProperty::Visible | CellMechanicProperty::Walkable;
    level->Mechanics.push_back(lock);
    level->Mechanics.push_back(coin);
    GameplayScene scene(level);
    // A value no cell would hold: if the handler never ran, the later comparison with 0 fails
    // instead of passing by accident.
    std::size_t seenAtPrepare = 99;
    auto listener = std::make_shared<PrepareListener>();
    listener->onPrepare = [&] {
        seenAtPrepare = scene.scene.context->Grid()->Item({3, 4})->Mechanics().size();
    };
    // Must come before Start, which raises the prepare event.
    RegisterHandlers(scene.dispatcher, listener);
    scene.Start();

    ASSERT_NE(lock->made, nullptr);
    ASSERT_EQ(lock->made->content.size(), 1u);
    EXPECT_EQ(lock->made->content[0].Position, (Vec2Int{1, 2}));
    EXPECT_EQ(seenAtPrepare, 0u);
    EXPECT_EQ(scene.scene.context->Grid()->GetCellPosition(lock->made), (Vec2Int{2, 2}));
}
