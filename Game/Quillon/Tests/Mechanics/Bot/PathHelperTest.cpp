/*
 * Pins down the path search for bots on small hand-made boards, together with the helpers and the
 * priority queue that carry it. The parameterized cases compare whole paths, so tie-breaking is
 * fixed as firmly as length. Later tests add obstacles and teleports, then call the helpers
 * directly to show which rule gives each result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/PriorityQueue.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;

using Path = std::vector<Vec2Int>;

struct PathCase {
    const char* name;
    Vec2Int start;
    Vec2Int target;
    bool diagonal;
    // The path starts with the start cell itself and stops short of the target, so (0, 0) to (3,
    // 0) gives three cells and not four.
    Path expected;
};

class OpenBoardPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(OpenBoardPath, EndsNextToTheTarget) {
    auto grid = MakeGrid(5, 5);
    auto path =
        PathHelper::CalculatePath(GetParam().start, GetParam().target, GetParam().diagonal, *grid, nullptr);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenBoardPath,
    ::testing::Values(
        PathCase{"Straight", {0, 0}, {3, 0}, false, {{0, 0}, {1, 0}, {2, 0}}},
        PathCase{"AlreadyNext", {1, 0}, {2, 0}, false, {{1, 0}}},
        PathCase{"DiagonalTake", {0, 0}, {1, 1}, true, {{0, 0}}},
        PathCase{"DiagonalTakeOnTarget", {2, 2}, {2, 2}, true, {{2, 2}}},
        // Without diagonals the target is no goal: the first neighbour queued (up,
        // all scores being equal) is the answer.
        PathCase{"OnTarget", {2, 2}, {2, 2}, false, {{2, 2}, {2, 3}}},
        // Equal scores go first in, first out: up before right.
        PathCase{"TiesAreFixed", {0, 0}, {3, 3}, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathHelperTest, AWallOfBlockedCellsOrHolesGivesNoPath) {
    auto walled = MakeGrid(5, 5);
    // The blockers fill column x = 2 from bottom to top; one open cell would leave a way round.
    for (int y = 0; y < 5; ++y) walled->Item({2, y})->AddMechanic(Blocker());
    EXPECT_FALSE(PathHelper::CalculatePath({0, 0}, {4, 0}, false, *walled, nullptr).has_value());

    // Here the same column has no cells at all, which must stop the search just as blockers do.
    auto holed = MakeGrid(5, 5, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
    EXPECT_FALSE(PathHelper::CalculatePath({0, 2}, {4, 2}, false, *holed, nullptr).has_value());

    // On a board without cells even the start does not exist; the answer is still an empty
    // optional.
    auto empty = std::make_shared<QuillonGrid>(0, 0, std::vector<CellData>{}, Vec2Int{});
    EXPECT_FALSE(PathHelper::CalculatePath({0, 0}, {1, 0}, false, *empty, nullptr).has_value());
}

TEST(PathHelperTest, TeleportsAreFreeJumps) {
    auto grid = MakeGrid(5, 5);
    grid->Item({0, 0})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    grid->Item({4, 4})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1));
    auto pairs = grid->GetTeleportPairs();

    auto jumped = PathHelper::CalculatePath({0, 1}, {4, 2}, false, *grid, &pairs);
    ASSERT_TRUE(jumped.has_value());
    // Through A at (0, 0), on from the partner's neighbour (4, 3), which touches the target.
    EXPECT_EQ(*jumped, (Path{{0, 1}, {0, 0}, {4, 3}}));

    auto walked = PathHelper::CalculatePath({0, 1}, {4, 2}, false, *grid, nullptr);
    ASSERT_TRUE(walked.has_value());
    EXPECT_EQ(walked->size(), 5u);  // (0,1) to (3,2): four steps

    TeleportPairs none;
    // An empty pair list must give the same path as a null pointer, cell by cell.
    EXPECT_EQ(PathHelper::CalculatePath({0, 1}, {4, 2}, false, *grid, &none), walked);
}

TEST(PathHelperTest, HelpersFollowTheirFixedRules) {
    // The distance is |1 - (-3)| + |-2 - 4| = 4 + 6 = 10, so negative coordinates need absolute
    // differences.
    EXPECT_EQ(PathHelper::Heuristic({1, -2}, {-3, 4}), 10);
    auto grid = MakeGrid(3, 3, {{1, 2}});
    grid->Item({0, 1})->AddMechanic(Blocker());
    // Of the four neighbours of (1, 1), the upper one is a hole and the left one is blocked. The
    // order of the rest matters too, because it settles ties in the search.
    EXPECT_EQ(PathHelper::GetValidNeighbors({1, 1}, *grid), (Path{{1, 0}, {2, 1}}));

    TeleportPairs pairs{{{0, 0}, {2, 2}}};
    EXPECT_EQ(PathHelper::TryGetTeleportPair({0, 0}, &pairs), (Vec2Int{2, 2}));
    // A cell in no pair comes back unchanged, as does any cell when there is no list.
    EXPECT_EQ(PathHelper::TryGetTeleportPair({1, 0}, &pairs), (Vec2Int{1, 0}));
    EXPECT_EQ(PathHelper::TryGetTeleportPair({0, 0}, nullptr), (Vec2Int{0, 0}));

    // Each entry maps a cell to the one before it. The walk goes back from (2, 0) until a cell has
    // no entry, and the result is then in forward order.
    PathHelper::CameFrom cameFrom{{{2, 0}, {1, 0}}, {{1, 0}, {0, 0}}};
    EXPECT_EQ(PathHelper::ReconstructPath(cameFrom, {2, 0}), (Path{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(PriorityQueueTest, LowestFirstAndEqualScoresInArrivalOrder) {
    PriorityQueue<PathNode> queue;
    queue.Enqueue({{0, 0}, 3});
    queue.Enqueue({{1, 0}, 1});
    queue.Enqueue({{2, 0}, 3});
    queue.Enqueue({{3, 0}, 1});
    queue.Enqueue({{4, 0}, 2});
    EXPECT_TRUE(queue.Contains({{2, 0}, 99}));  // equality is by position only
    EXPECT_FALSE(queue.Contains({{9, 0}, 3}));
    std::vector<int> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue().Position.x);
    // Score 1 gives 1 and 3, score 2 gives 4, and score 3 gives 0 and 2, each group in the order
    // of arrival.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}
