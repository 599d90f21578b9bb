/*
 * Checks how the board model marks cells and settles meetings of bots and the player's piece, on a
 * small grid without any view. A test puts mechanics straight onto the cells, then plays the
 * arrival through ChangeHighlight and reads back the cell's mark, its remaining mechanics and the
 * kills the board announced. Which collision rule applies hangs on a static flag in
 * QuillonGameContext, so the fixture sets it before a test and puts it back afterwards. The last
 * two tests run the timed blink of empty cells on a test loop, once to its end and once cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;

namespace {

// Two classes with no behaviour of their own, so that typeid and GetMechanic can tell one bot from
// another.
class RedBot final : public BotMechanic {};
class BlueBot final : public BotMechanic {};

template <class T = RedBot>
std::shared_ptr<T> MakeBot(BotCollisionType collision) {
    auto bot = std::make_shared<T>();
    BotConfig config;
    config.CollisionType = collision;
    bot->SetConfig(config);
    return bot;
}

struct Killed {
    // A type_info lives as long as the program, so this pointer stays good after the bot itself is
    // gone.
    const std::type_info* type;
    Vec2Int cell;
};

struct MechanicBoardTest : ::testing::Test {
    // The default member initialisers run before this body, so saved already holds the flag's
    // earlier value when the flag is overwritten here. The default argument lets TEST_F build the
    // fixture without arguments.
    explicit MechanicBoardTest(bool alternativeCollisions = false) {
        QuillonGameContext::AlternativeCollisions = alternativeCollisions;
        board->OnBotKilled().Add([this](const BotMechanic& bot, Vec2Int cell) {
            killed.push_back({&typeid(bot), cell});
        });
    }
    ~MechanicBoardTest() override { QuillonGameContext::AlternativeCollisions = saved; }

    // Reads through the grid and not the board, so it still works after a test has dropped the
    // board. The cell is dereferenced unchecked: ask only for cells of the grid.
    HighlightType At(Vec2Int cell) const { return grid->Item(cell)->HighlightType(); }
    template <class T>
    std::shared_ptr<T> Put(std::shared_ptr<T> mechanic, Vec2Int cell) {
        // This changes the cell's list of mechanics only; the tests play the arrival themselves
        // with a later ChangeHighlight.
        grid->RequireCell(cell)->AddMechanic(mechanic);
        return mechanic;
    }

    bool saved = QuillonGameContext::AlternativeCollisions;
    // Six cells, x from 0 to 2 and y from 0 to 1. The grid must be declared before the board,
    // whose initialiser uses it.
    std::shared_ptr<QuillonGrid> grid = MakeGrid(3, 2);
    std::shared_ptr<MechanicBoard> board = std::make_shared<MechanicBoard>(grid);
    std::vector<Killed> killed;
};

}  // namespace

TEST_F(MechanicBoardTest, ALockedCellNeverChangesItsHighlight) {
    // The lock and the piece share {1, 0}, and the mark is then tried in three ways: directly, by
    // the piece's arrival and as part of a list. Only {0, 0} from the list changes, so the grid
    // reports once and the refused attempts raise no event.
    Put(std::make_shared<FlagMechanic>(CellMechanicProperty::Visible | CellMechanicProperty::CellLock),
        Vec2Int{1, 0});
    auto piece = Put(std::make_shared<PlayerMechanic>(Direction::Right), Vec2Int{1, 0});
    int reports = 0;
    grid->OnChangeHighlight().Add([&] { ++reports; });
    board->HighlightCell({1, 0}, HighlightType::Bot);
    board->ChangeHighlight(*piece, {1, 0});
    const std::vector<Vec2Int> cells{{0, 0}, {1, 0}};
    board->HighlightCells(cells, HighlightType::Player);
    EXPECT_EQ(At({1, 0}), HighlightType::None);
    EXPECT_EQ(At({0, 0}), HighlightType::Player);
    EXPECT_EQ(reports, 1);
}

// With the tick's proximity collisions off, arrivals collide on their cell.
struct CellCollisionCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    bool pieceArrives;  // else the bot arrives on the piece's cell
    BotCollisionType collision;
    bool botDies;
    HighlightType mark;  // the cell was dirtied before the arrival
};

class MechanicBoardCellCollision : public MechanicBoardTest,
                                   public ::testing::WithParamInterface<CellCollisionCase> {};

TEST_P(MechanicBoardCellCollision, KillsOnlySuicideBotsAndMarksAsTheRulesSay) {
    const auto& c = GetParam();
    const Vec2Int cell{2, 1};
    // A starting mark of Bot makes the piece's cleaning visible: in the cases where the piece
    // arrives, Player can only come from its ChangeHighlight.
    board->HighlightCell(cell, HighlightType::Bot);
    auto piece = Put(std::make_shared<PlayerMechanic>(Direction::Right), cell);
    auto bot = Put(MakeBot(c.collision), cell);
    if (c.pieceArrives) {
        board->ChangeHighlight(*piece, cell);
    } else {
        board->HighlightCell(cell, HighlightType::Player);  // the piece stands on a clean cell
        board->ChangeHighlight(*bot, cell);
    }
    // The test still owns the bot through its pointer, so death is read from the cell's list and
    // not from the object's lifetime.
    EXPECT_EQ(grid->Item(cell)->GetMechanic<RedBot>() == nullptr, c.botDies);
    // This has to stop the test on a mismatch, because killed[0] is read next.
    ASSERT_EQ(killed.size(), c.botDies ? 1u : 0u);
    if (c.botDies) {
        EXPECT_EQ(killed[0].cell, cell);
    }
    EXPECT_EQ(At(cell), c.mark);
}

// The four cases cross who arrives with the bot's collision type. The type alone decides the
// death, and Player is the final mark in all four: an arriving bot leaves the mark set by hand, an
// arriving piece turns Bot into Player.
INSTANTIATE_TEST_SUITE_P(
    Cases, MechanicBoardCellCollision,
    ::testing::Values(CellCollisionCase{"SuicideBotArrivesAndDies", false, BotCollisionType::Suicide, true,
                                        HighlightType::Player},
                      CellCollisionCase{"SolidBotArrivesAndLeavesNoMark", false, BotCollisionType::Solid,
                                        false, HighlightType::Player},
                      CellCollisionCase{"PieceKillsAndCleans", true, BotCollisionType::Suicide, true,
                                        HighlightType::Player},
                      CellCollisionCase{"PieceCleansBesideASolidBot", true, BotCollisionType::Solid, false,
                                        HighlightType::Player}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MechanicBoardTest, EveryKilledBotIsAnnouncedWithItsOwnClassAndAKilledArrivalLeavesNoMark) {
    // The cell ends up holding piece, red, solid, blue in that order. The kills follow the same
    // order, and once red and blue are gone the solid bot has moved from index 2 to index 1.
    const Vec2Int cell{0, 1};
    Put(std::make_shared<PlayerMechanic>(Direction::Up), cell);
    auto red = Put(MakeBot<RedBot>(BotCollisionType::Suicide), cell);
    auto solid = Put(MakeBot<RedBot>(BotCollisionType::Solid), cell);
    auto blue = Put(MakeBot<BlueBot>(BotCollisionType::Suicide), cell);
    board->HighlightCell(cell, HighlightType::Player);
    // Both suicide bots arrived in one tick: the first arrival's collision kills both.
    board->ChangeHighlight(*red, cell);
    // Blue is already off the cell when its own arrival is played, so this call must add neither a
    // third kill nor a Bot mark.
    board->ChangeHighlight(*blue, cell);
    ASSERT_EQ(killed.size(), 2u);
    EXPECT_EQ(*killed[0].type, typeid(RedBot));
    EXPECT_EQ(*killed[1].type, typeid(BlueBot));
    EXPECT_EQ(At(cell), HighlightType::Player);
    ASSERT_EQ(grid->Item(cell)->Mechanics().size(), 2u);
    EXPECT_EQ(grid->Item(cell)->Mechanics()[1], solid);
}

TEST_F(MechanicBoardTest, CollisionsNeedBothPropertiesOnTheCell) {
    // One cell has just the bot and the other just the piece, so neither makes a pair. A position
    // outside the grid answers false as well instead of failing.
    Put(MakeBot(BotCollisionType::Suicide), Vec2Int{0, 0});
    Put(std::make_shared<PlayerMechanic>(Direction::Up), Vec2Int{1, 0});
    EXPECT_FALSE(board->CheckBotCollision({0, 0}));
    EXPECT_FALSE(board->CheckBotCollision({1, 0}));
    EXPECT_FALSE(board->CheckBotCollision({9, 9}));
    // The two properties may come from different mechanics on the cell: here the bot brings one
    // and the item the other.
    Put(WalkableItem(), Vec2Int{0, 0});
    EXPECT_TRUE(board->CheckCollision({0, 0}, CellMechanicProperty::Bot, CellMechanicProperty::Walkable));
    EXPECT_FALSE(board->CheckCollision({0, 0}, CellMechanicProperty::Bot, CellMechanicProperty::Paint));
}

// Runs the same fixture with the flag on; the base destructor restores it.
struct MechanicBoardProximityTest : MechanicBoardTest {
    MechanicBoardProximityTest() : MechanicBoardTest(true) {}
};

// The tick finds the collisions by distance then; the cell rule only marks.
TEST_F(MechanicBoardProximityTest, ABotArrivingOnThePieceOnlyDirtiesTheCell) {
    const Vec2Int cell{1, 1};
    Put(std::make_shared<PlayerMechanic>(Direction::Up), cell);
    // The bot is of the suicide kind, so it is the flag that keeps the kill list empty. With the
    // flag off, the same meeting kills the bot and leaves no Bot mark.
    auto bot = Put(MakeBot(BotCollisionType::Suicide), cell);
    board->ChangeHighlight(*bot, cell);
    EXPECT_TRUE(killed.empty());
    EXPECT_EQ(At(cell), HighlightType::Bot);
}

TEST_F(MechanicBoardTest, TheEmptyCellBlinkShowsBotThenNoneTwiceAndEndsAsNone) {
    Engine::Runtime::TestLoop loop;
    // {0, 0} holds an item and so must keep its Player mark throughout, while the empty {2, 1} is
    // taken over by the blink although it was marked Player. Six cells less the occupied one give
    // the five highlighted cells expected below.
    Put(WalkableItem(), Vec2Int{0, 0});
    board->HighlightCell({0, 0}, HighlightType::Player);
    board->HighlightCell({2, 1}, HighlightType::Player);
    std::vector<std::pair<double, HighlightType>> changes;
    grid->Item({2, 1})->OnChangeHighlight().Add([&] {
        changes.emplace_back(Engine::Runtime::Time::TimeSinceStart(), At({2, 1}));
    });
    auto blink = board->HighlightEmptyCells();
    EXPECT_EQ(board->HighlightedCells().size(), 5u);
    // At 0.01 seconds a frame, 200 frames allow two seconds, well past the last expected change.
    ASSERT_TRUE(loop.StepUntil([&] { return blink.IsCompleted(); }, 200, 0.01f));
    EXPECT_TRUE(blink.IsCompletedSuccessfully());
    // Bot, None, Bot, None, then the clearing None.
    ASSERT_EQ(changes.size(), 5u);
    // Bot shows for 0.3 seconds and None for 0.1, then Bot again for 0.3. The tolerance is just
    // over one frame, since a change can only land on a frame. The fifth change is counted but not
    // timed.
    const double starts[] = {0.0, 0.3, 0.4, 0.7};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].second, i % 2 == 0 ? HighlightType::Bot : HighlightType::None) << i;
        EXPECT_NEAR(changes[i].first, starts[i], 0.011) << i;
    }
    EXPECT_EQ(At({2, 1}), HighlightType::None);
    EXPECT_EQ(At({0, 0}), HighlightType::Player);
    EXPECT_TRUE(board->HighlightedCells().empty());
}

// The board may be dropped by its level while the blink runs: the blink holds it, and a
// cancelled blink leaves no cell dirtied.
TEST_F(MechanicBoardTest, ACancelledBlinkOutlivesItsOwnerAndClearsTheCells) {
    Engine::Runtime::TestLoop loop;
    Engine::Tasks::CancellationTokenSource cancel;
    // A weak pointer watches the board's lifetime without prolonging it.
    std::weak_ptr<MechanicBoard> watch = board;
    auto blink = board->HighlightEmptyCells(cancel.Token());
    // Drops the fixture's own pointer. From here the running blink is what keeps the board alive,
    // and the cells are already marked because the first Bot phase begins inside the call.
    board.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(At({1, 1}), HighlightType::Bot);
    loop.StepFrames(3);
    cancel.Cancel();
    // The cancellation is given up to ten frames to reach the blink, which clears its cells before
    // it completes.
    ASSERT_TRUE(loop.StepUntil([&] { return blink.IsCompleted(); }, 10));
    EXPECT_TRUE(blink.IsCanceled());
    EXPECT_EQ(At({1, 1}), HighlightType::None);
    // The blink variable is still in scope here, so a finished blink must have let go of the
    // board.
    EXPECT_TRUE(watch.expired());
}
