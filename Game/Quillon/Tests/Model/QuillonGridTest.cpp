/*
 * Exercises the board as a whole: building it from cell records, querying positions and mechanics,
 * placing shapes, pairing teleports, and the events and cached walkability that tie a cell back to
 * its grid. Cells are walked column by column, x outer and y inner, and many expected lists rest
 * on that order. Position queries return sequences that read the cells as they are walked, until
 * ToVector fixes the result. Several tests change cells through Item and then ask the grid, so the
 * grid must follow changes it did not make itself. The last tests cover lifetime: cells may
 * outlive their grid, and an open sequence keeps its grid alive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/QuillonGrid.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

using Positions = std::vector<Vec2Int>;

TEST(QuillonGridTest, AdjacentPositionsComeInNeighbourOrderAndSkipHolesAndBlocked) {
    auto grid = MakeGrid(3, 3);
    // Neighbours are tried right, left, up, down. From the corner, left and down are off the
    // board, which leaves (1, 0) and (0, 1).
    EXPECT_EQ(grid->GetAdjacentPositions({0, 0}, false).ToVector(), (Positions{{1, 0}, {0, 1}}));
    EXPECT_EQ(grid->GetAdjacentPositions({1, 1}, true).ToVector(),
              (Positions{{2, 1}, {0, 1}, {1, 2}, {1, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}));

    // Around (1, 1) the right cell is a hole, the left one holds a mechanic without the Walkable
    // flag, and the upper one holds a walkable item. The adjacent query drops the first two; the
    // empty query also drops the upper cell because it holds something.
    auto holed = MakeGrid(3, 3, {{2, 1}});
    holed->Item({0, 1})->AddMechanic(std::make_shared<FlagMechanic>(CellMechanicProperty::Visible));
    holed->Item({1, 2})->AddMechanic(WalkableItem());
    EXPECT_EQ(holed->GetAdjacentPositions({1, 1}, false).ToVector(), (Positions{{1, 2}, {1, 0}}));
    EXPECT_EQ(holed->GetEmptyAdjacentPositions({1, 1}, false).ToVector(), (Positions{{1, 0}}));
    EXPECT_EQ(holed->Item({2, 1}), nullptr);
    EXPECT_FALSE(holed->IsCellExists({2, 1}));
    EXPECT_FALSE(holed->IsValidPos(3, 0));
    EXPECT_FALSE(holed->IsValidPos(-1, 0));
    // Where there is no cell there is no place to put or walk to.
    for (Vec2Int nowhere : {Vec2Int{2, 1}, Vec2Int{-1, 0}, Vec2Int{3, 3}}) {
        EXPECT_FALSE(holed->IsEmpty(nowhere));
        EXPECT_FALSE(holed->IsWalkable(nowhere));
    }
}

// IsEmpty asks whether a shape may be placed, IsWalkable whether a piece may pass, and
// GetEmptyPositions whether the cell holds nothing at all. The walkable item passes the first two
// and fails the third; the catwalk passes the second alone.
TEST(QuillonGridTest, FreeForPlacingWalkableAndEmptyAreThreeDifferentTests) {
    auto grid = MakeGrid(3, 1);
    grid->Item({1, 0})->AddMechanic(WalkableItem());
    grid->Item({2, 0})->AddMechanic(std::make_shared<CatwalkMechanic>());
    EXPECT_TRUE(grid->IsEmpty(Vec2Int{0, 0}));
    EXPECT_TRUE(grid->IsWalkable({0, 0}));
    EXPECT_TRUE(grid->IsEmpty(Vec2Int{1, 0}));  // no ShapeBlocker, yet the cell holds something
    EXPECT_TRUE(grid->IsWalkable({1, 0}));
    EXPECT_FALSE(grid->IsEmpty(Vec2Int{2, 0}));
    EXPECT_TRUE(grid->IsWalkable({2, 0}));
    EXPECT_EQ(grid->GetEmptyPositions().ToVector(), (Positions{{0, 0}}));
    Positions both{{0, 0}, {1, 0}};
    Positions withCatwalk{{0, 0}, {2, 0}};
    EXPECT_TRUE(grid->IsEmpty(std::span<const Vec2Int>(both)));
    // One occupied position is enough to refuse the whole span, while an empty span has nothing to
    // refuse and passes.
    EXPECT_FALSE(grid->IsEmpty(std::span<const Vec2Int>(withCatwalk)));
    EXPECT_TRUE(grid->IsEmpty(std::span<const Vec2Int>()));
}

TEST(QuillonGridTest, TheWholeBoardWalkableWriteAgreesWithTheCellByCellAnswer) {
    auto grid = MakeGrid(3, 2, {{2, 1}});
    grid->Item({0, 1})->AddMechanic(Blocker());
    grid->Item({1, 0})->AddMechanic(WalkableItem());
    grid->Item({1, 1})->AddMechanic(std::make_shared<CatwalkMechanic>());
    // Columns of 2 in a stride of 4: the gaps between them are left as they were.
    constexpr std::uint8_t Untouched = 7;
    // Cell (x, y) is written at x * 4 + y, so the last cell, (2, 1), lands at index 9 and ten
    // bytes are the least that will do. The filler value shows whether the gaps were touched.
    std::vector<std::uint8_t> fast(10, Untouched);
    std::vector<std::uint8_t> plain(10, Untouched);
    grid->WriteWalkableCells(fast, 4);
    // The qualified name bypasses virtual dispatch and runs the interface's own version, which
    // serves as the reference for the grid's override.
    grid->IQuillonGrid::WriteWalkableCells(plain, 4);
    EXPECT_EQ(fast,
              (std::vector<std::uint8_t>{1, 0, Untouched, Untouched, 1, 1, Untouched, Untouched, 1, 0}));
    EXPECT_EQ(fast, plain);
    // Nine bytes would hold every cell but the last, so this is the tightest size that must be
    // refused.
    std::vector<std::uint8_t> tooShort(9);
    EXPECT_THROW(grid->WriteWalkableCells(tooShort, 4), std::out_of_range);
}

// The board keeps its cells' walkability between queries; every way a cell's list changes,
// and a paint mark running out its delay, must show in the next query and search.
TEST(QuillonGridTest, KeptWalkabilityFollowsEveryChangeOfACellsMechanics) {
    // A corridor 3 long: the walk from one end to the other passes the middle cell.
    auto grid = MakeGrid(3, 1);
    auto middle = grid->Item({1, 0});
    // Works out the answer from the mechanics' flags on each call, independently of anything the
    // board keeps. Null entries are passed over, and an empty list counts as walkable.
    const auto fromTheFlags = [&] {
        for (const auto& mechanic : middle->Mechanics())
            if (mechanic && !mechanic->HasProperty(CellMechanicProperty::Walkable)) return false;
        return true;
    };
    // Asks the cell, the grid, the bulk write and the path search in turn, so that a stale value
    // in one of them cannot hide behind the others. Capturing by reference lets it see the list as
    // it stands at each call.
    const auto expectKeptAsTheFlagsSay = [&](const char* step) {
        SCOPED_TRACE(step);
        const bool walkable = fromTheFlags();
        EXPECT_EQ(middle->IsWalkable(), walkable);
        EXPECT_EQ(grid->IsWalkable({1, 0}), walkable);
        // Filled with 7 so that a byte left unwritten differs from both 0 and 1. The end cells are
        // never changed and must read 1.
        std::vector<std::uint8_t> written(3, 7);
        grid->WriteWalkableCells(written, 1);
        EXPECT_EQ(written, (std::vector<std::uint8_t>{1, static_cast<std::uint8_t>(walkable), 1}));
        EXPECT_EQ(PathHelper::CalculatePath({0, 0}, {2, 0}, false, *grid, nullptr).has_value(), walkable);
    };

    auto wall = Blocker();
    auto item = WalkableItem();
    // Has a type of its own so that a later step can remove it by type without touching the other
    // wall.
    auto lateWall = std::make_shared<OtherMechanic>(CellMechanicProperty::ShapeBlocker);
    const std::vector<CellModel::MechanicPtr> both{wall, lateWall};
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps are cumulative: each starts from the list the previous one left, so their order
    // matters. With two walls, taking one must leave the cell blocked, and taking the second must
    // open it again although the walkable item is still there. The later steps check that an
    // absent mechanic, a bulk removal, a clear and a null entry keep the kept value right as well.
    const Step steps[] = {
        {"a walkable item", [&] { middle->AddMechanic(item); }},
        {"a wall", [&] { middle->AddMechanic(wall); }},
        {"a second wall", [&] { middle->AddMechanic(lateWall); }},
        {"one wall taken", [&] { middle->RemoveMechanic(wall); }},
        {"the other taken by type", [&] { middle->RemoveMechanic<OtherMechanic>(); }},
        {"a mechanic it does not hold", [&] { middle->RemoveMechanic(wall); }},
        {"two walls", [&] { middle->AddMechanic(wall), middle->AddMechanic(lateWall); }},
        {"both taken at once", [&] { middle->RemoveMechanics(both); }},
        {"the item taken", [&] { middle->RemoveMechanic(item); }},
        {"a catwalk, walkable though it blocks placing",
         [&] { middle->AddMechanic(std::make_shared<CatwalkMechanic>()); }},
        {"a wall on it", [&] { middle->AddMechanic(Blocker()); }},
        {"cleared", [&] { middle->ClearMechanics(); }},
        {"an empty entry, which carries no flag to block with", [&] { middle->AddMechanic(nullptr); }},
        {"a wall beside the empty entry", [&] { middle->AddMechanic(wall); }},
        {"the wall taken, the empty entry left", [&] { middle->RemoveMechanic(wall); }},
    };
    // Checked once before any change, so a wrong starting value is not blamed on the first step.
    expectKeptAsTheFlagsSay("untouched");
    for (const Step& step : steps) {
        step.change();
        expectKeptAsTheFlagsSay(step.name);
    }

    // A paint mark of either kind is walkable before and after its delay runs out.
    for (bool activateBoosters : {false, true}) {
        auto paint = std::make_shared<PaintMechanic>(Vec2Int{1, 0}, 0.2f, activateBoosters);
        middle->AddMechanic(paint);
        expectKeptAsTheFlagsSay("paint laid");
        // A single tick of 0.5 s passes the 0.2 s delay, so the mark turns active without any
        // change to the cell's list; a board that refreshes on list changes alone is tested here
        // too.
        ASSERT_TRUE(paint->Tick(0.5f));
        ASSERT_TRUE(paint->IsActive());
        expectKeptAsTheFlagsSay("paint active");
        middle->AddMechanic(wall);
        expectKeptAsTheFlagsSay("a wall on the paint");
        // The paint goes first, leaving the wall to block on its own until it is removed as well.
        // The cell is then walkable again for the second round.
        middle->RemoveMechanic(paint);
        middle->RemoveMechanic(wall);
        expectKeptAsTheFlagsSay("paint and wall gone");
    }
}

TEST(QuillonGridTest, FindPositionToSetTakesTheFirstBaseWhereTheShapeFits) {
    auto grid = MakeGrid(4, 3);
    for (Vec2Int p : grid->GetAllPositions()) {
        // Leaves two free cells side by side, (2, 1) and (3, 1).
        if (p != Vec2Int{2, 1} && p != Vec2Int{3, 1}) grid->Item(p)->AddMechanic(Blocker());
    }
    Positions pair{{0, 0}, {1, 0}};
    Vec2Int found{};
    // The shape needs its base and the cell to the right. Base (2, 1) has both; base (3, 1) would
    // need (4, 1), which is off the board.
    EXPECT_TRUE(grid->FindPositionToSet(pair, found));
    EXPECT_EQ(found, (Vec2Int{2, 1}));

    grid->Item({3, 1})->AddMechanic(Blocker());
    EXPECT_FALSE(grid->FindPositionToSet(pair, found));
    // On failure the output is overwritten with (-1, -1), so the earlier result does not survive.
    EXPECT_EQ(found, (Vec2Int{-1, -1}));

    // The base is tested only through an offset (0, 0): an empty shape fits at (0, 0).
    EXPECT_TRUE(grid->FindPositionToSet({}, found));
    EXPECT_EQ(found, (Vec2Int{0, 0}));
}

TEST(QuillonGridTest, AnEmptyBoardAnswersNothing) {
    auto grid = std::make_shared<QuillonGrid>(0, 0, std::vector<CellData>{}, Vec2Int{0, 0});
    EXPECT_FALSE(grid->IsValidPos({0, 0}));
    EXPECT_TRUE(grid->GetAllPositions().ToVector().empty());
    EXPECT_TRUE(grid->GetTeleportPairs().empty());
    Vec2Int found{};
    // Even the empty shape fails here, because there is no cell to serve as its base.
    EXPECT_FALSE(grid->FindPositionToSet({}, found));
    EXPECT_EQ(found, (Vec2Int{-1, -1}));
}

TEST(QuillonGridTest, ConstructionAppliesTheOffsetAndRefusesOversizedOrStrayCells) {
    std::vector<CellData> cells{{{3, -2}}, {{7, 1}}, {{5, 0}}};
    // The offset is added to each record before it is stored: (3, -2) becomes (0, 0), (7, 1)
    // becomes (4, 3) and (5, 0) becomes (2, 2). The records' own order is lost, as the walk goes
    // column by column.
    auto grid = std::make_shared<QuillonGrid>(5, 4, cells, Vec2Int{-3, 2});
    EXPECT_EQ(grid->GetAllPositions().ToVector(), (Positions{{0, 0}, {2, 2}, {4, 3}}));
    EXPECT_EQ(grid->Item({2, 2})->Position(), (Vec2Int{2, 2}));

    EXPECT_THROW(QuillonGrid(QuillonGrid::MaxSize + 1, 1, {}, Vec2Int{}), std::invalid_argument);
    EXPECT_THROW(QuillonGrid(1, -1, {}, Vec2Int{}), std::invalid_argument);
    // MaxSize itself is still allowed on both sides at once; one more, or a negative size, is
    // refused.
    EXPECT_NO_THROW(QuillonGrid(QuillonGrid::MaxSize, QuillonGrid::MaxSize, {}, Vec2Int{}));
    // On a 2x1 board x may be 0 or 1, so the second record is one step too far.
    std::vector<CellData> stray{{{0, 0}}, {{2, 0}}};
    EXPECT_THROW(QuillonGrid(2, 1, stray, Vec2Int{}), std::out_of_range);
    // The largest 32-bit int plus an offset of 1 does not fit in an int, yet the record must be
    // reported as out of range rather than land on some cell.
    std::vector<CellData> far{{{2147483647, 0}}};
    EXPECT_THROW(QuillonGrid(2, 1, far, Vec2Int{1, 0}), std::out_of_range);

    try {
        // The position lies inside the 5x4 bounds but no record created a cell there, so
        // RequireCell throws where Item would give null.
        grid->RequireCell({1, 1});
        FAIL() << "a hole was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Position (1, 1) is not a cell of the 5x4 board");
    }
    EXPECT_EQ(grid->RequireCell({0, 0}), grid->Item({0, 0}));
}

TEST(QuillonGridTest, SequencesReadTheCellsWhileTheyAreWalked) {
    auto grid = MakeGrid(2, 2);
    // Creating the sequence collects nothing yet; each cell is tested when the walk reaches it.
    auto empty = grid->GetEmptyPositions();
    Positions seen;
    for (Vec2Int p : empty) {
        seen.push_back(p);
        // Filling the next cell ahead of the walk removes it from this very walk.
        if (p == Vec2Int{0, 0}) grid->Item({0, 1})->AddMechanic(WalkableItem());
    }
    EXPECT_EQ(seen, (Positions{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(empty.ToVector(), (Positions{{0, 0}, {1, 0}, {1, 1}}));  // a second walk starts afresh
}

TEST(QuillonGridTest, TypedQueriesAndHighlightPositions) {
    auto grid = MakeGrid(2, 2);
    auto a = WalkableItem();
    auto b = std::make_shared<OtherMechanic>(CellMechanicProperty::Walkable);
    auto c = std::make_shared<OtherMechanic>(CellMechanicProperty::Visible);
    grid->Item({1, 0})->AddMechanic(b);
    grid->Item({0, 1})->AddMechanic(a);
    grid->Item({0, 1})->AddMechanic(c);

    // OtherMechanic is in two cells and (0, 1) comes before (1, 0), although b was added first.
    EXPECT_EQ(grid->GetCellMechanicPositions<OtherMechanic>().ToVector(), (Positions{{0, 1}, {1, 0}}));
    auto spots = grid->GetMechanicSpots<OtherMechanic>().ToVector();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].Position, (Vec2Int{0, 1}));
    EXPECT_EQ(spots[0].Mechanic, c);
    EXPECT_EQ(spots[1].Mechanic, b);
    // Within a cell the mechanics come in list order, so (0, 1) gives a then c, and b follows from
    // (1, 0).
    EXPECT_EQ(grid->GetCellMechanics<FlagMechanic>().ToVector(),
              (std::vector<std::shared_ptr<FlagMechanic>>{a, c, b}));
    EXPECT_EQ(grid->GetCellPosition(b), (Vec2Int{1, 0}));
    // A mechanic is found by identity: another walkable item with the same flags is on no cell,
    // and the answer is (-1, -1).
    EXPECT_EQ(grid->GetCellPosition(WalkableItem()), (Vec2Int{-1, -1}));

    // A caller may take each mechanic it is given off its cell while walking.
    for (const auto& spot : grid->GetMechanicSpots<FlagMechanic>())
        grid->Item(spot.Position)->RemoveMechanic(spot.Mechanic);
    EXPECT_EQ(grid->GetEmptyPositions().ToVector().size(), 4u);

    grid->Item({0, 1})->AddMechanic(c);  // not walkable: left out of highlight positions
    for (Vec2Int p : grid->GetAllPositions()) grid->Item(p)->SetHighlight(HighlightType::Player);
    grid->Item({1, 1})->SetHighlight(HighlightType::Bot);
    // (0, 1) is highlighted as Player but blocked by c, and (1, 1) was changed to Bot, which
    // leaves two positions.
    EXPECT_EQ(grid->GetHighlightPositions(HighlightType::Player).ToVector(), (Positions{{0, 0}, {1, 0}}));
    EXPECT_EQ(
        grid->GetHighlightPositions([](HighlightType h) { return h != HighlightType::None; }).ToVector(),
        (Positions{{0, 0}, {1, 0}, {1, 1}}));
}

TEST(QuillonGridTest, CheckEmptyCellAroundFindsTheFirstWalkableNeighbour) {
    auto grid = MakeGrid(2, 2);
    grid->Item({1, 0})->AddMechanic(Blocker());
    Vec2Int found{};
    // The right neighbour is blocked and left is off the board, so the upper one is the first that
    // fits.
    EXPECT_TRUE(grid->CheckEmptyCellAround({0, 0}, found));
    EXPECT_EQ(found, (Vec2Int{0, 1}));
    grid->Item({0, 1})->AddMechanic(Blocker());
    // The diagonal cell is blocked too, so the refusal holds whether or not diagonals are
    // searched.
    grid->Item({1, 1})->AddMechanic(Blocker());
    EXPECT_FALSE(grid->CheckEmptyCellAround({0, 0}, found));
    EXPECT_EQ(found, (Vec2Int{-1, -1}));
}

TEST(QuillonGridTest, TeleportsPairWithinTheirGroup) {
    using G = TeleportMechanicGroupType;
    auto grid = MakeGrid(3, 3);
    auto put = [&](Vec2Int p, G g) {
        auto t = std::make_shared<TeleportMechanic>(g);
        grid->Item(p)->AddMechanic(t);
        return t;
    };
    put({0, 0}, G::Group1);
    put({2, 2}, G::Group1);
    put({0, 2}, G::Group2);
    put({1, 1}, G::Group2);
    put({2, 0}, G::Group2);
    put({2, 0}, G::Group1);  // only a cell's first teleport counts for that cell

    // Each teleport leads to the first other cell in board order that holds one of its group. (0,
    // 0) therefore leads to (2, 0), whose second teleport is in Group1, although (2, 0) itself
    // leaves by its first, in Group2, to (0, 2). Pairs need not be mutual: with three cells in
    // Group2, both (1, 1) and (2, 0) lead to (0, 2).
    TeleportPairs expected{
        {{0, 0}, {2, 0}}, {{2, 2}, {0, 0}}, {{0, 2}, {1, 1}}, {{1, 1}, {0, 2}}, {{2, 0}, {0, 2}}};
    EXPECT_EQ(grid->GetTeleportPairs(), expected);

    // One teleport without a partner makes the whole query throw, even though the pairs found
    // before still exist.
    put({1, 0}, G::Group3);
    try {
        grid->GetTeleportPairs();
        FAIL() << "a lone teleport was paired";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Teleport at (1, 0) of Group3 has no partner");
    }
}

TEST(QuillonGridTest, EveryCellHighlightRaisesTheGridEventOnce) {
    auto grid = MakeGrid(2, 2);
    int raised = 0;
    grid->OnChangeHighlight().Add([&] { ++raised; });
    // The same value is set twice and both calls reach the grid, since a cell reports each set and
    // not just a change.
    grid->Item({1, 1})->SetHighlight(HighlightType::Bot);
    grid->Item({1, 1})->SetHighlight(HighlightType::Bot);
    EXPECT_EQ(raised, 2);

    // A later record at the same position replaces the cell; only the new one reports.
    std::vector<CellData> twice{{{0, 0}}, {{0, 0}}};
    auto replaced = std::make_shared<QuillonGrid>(1, 1, twice, Vec2Int{});
    int replacedRaised = 0;
    replaced->OnChangeHighlight().Add([&] { ++replacedRaised; });
    // If the replaced cell had stayed subscribed, or the new one had been subscribed twice, the
    // count would not be 1.
    replaced->Item({0, 0})->SetHighlight(HighlightType::Player);
    EXPECT_EQ(replacedRaised, 1);
}

TEST(QuillonGridTest, AGridDestroyedByItsOwnHighlightHandlerLeavesItsCellsSafe) {
    auto grid = MakeGrid(2, 1);
    std::weak_ptr<QuillonGrid> watch = grid;
    // These two pointers keep the cells alive on their own once the grid is gone.
    auto cell = grid->Item({0, 0});
    auto neighbour = grid->Item({1, 0});
    int raised = 0;
    grid->OnChangeHighlight().Add([&] {
        ++raised;
        grid.reset();  // the handler drops the only owner of the grid
    });
    // The grid and its event are destroyed while this very call is still raising that event, so
    // nothing on the way back may touch the grid.
    cell->SetHighlight(HighlightType::Player);
    EXPECT_TRUE(watch.expired());
    // The cells outlive the grid and no longer call into it.
    cell->SetHighlight(HighlightType::Bot);
    neighbour->SetHighlight(HighlightType::Bot);
    EXPECT_EQ(raised, 1);
    // Nor does a change of their walkability write into a board that is gone.
    neighbour->AddMechanic(Blocker());
    neighbour->ClearMechanics();
    // The cell still tracks its own walkability without a board: blocked by the added mechanic,
    // open again after the clear.
    EXPECT_TRUE(neighbour->IsWalkable());
}

TEST(QuillonGridTest, AnOpenSequenceKeepsTheGridAlive) {
    auto grid = MakeGrid(2, 2);
    std::weak_ptr<QuillonGrid> watch = grid;
    // The sequence shares ownership of the grid, so resetting the caller's pointer does not end it
    // and the later walk still finds all four cells.
    auto all = grid->GetAllPositions();
    grid.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(all.ToVector().size(), 4u);
}
