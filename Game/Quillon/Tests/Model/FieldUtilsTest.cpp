/*
 * Pins down the geometry helpers: rings and neighbours around a point, rectangles, directions and
 * the flag tests on a mechanic. Most list checks compare whole vectors, so the order of the points
 * is part of what is tested, and reordering a helper's output fails here even if the same points
 * come back.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/CellMechanicUtil.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/FieldUtils.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

using Positions = std::vector<Vec2Int>;

TEST(FieldUtilsTest, SquareRingsComeInTheirFixedOrder) {
    // The four side neighbours come first, then the four corners.
    EXPECT_EQ(FieldUtils::GetPointsInSquareAround(5, 5, 1),
              (Positions{{5, 4}, {6, 5}, {5, 6}, {4, 5}, {4, 4}, {6, 4}, {4, 6}, {6, 6}}));

    auto two = FieldUtils::GetPointsInSquareAround(Vec2Int{0, 0}, 2);
    // A 5x5 square without its centre has 25 - 1 = 24 points. The inner ring of 8 comes first, in
    // the same order as a call with radius 1, and the remaining 16 must lie on the outer ring.
    ASSERT_EQ(two.size(), 24u);
    EXPECT_EQ(Positions(two.begin(), two.begin() + 8), FieldUtils::GetPointsInSquareAround(0, 0, 1));
    std::set<Vec2Int> distinct(two.begin(), two.end());
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_FALSE(distinct.contains(Vec2Int{0, 0}));
    // The larger of the two axis distances is 2 on the outer ring, corners included.
    for (Vec2Int p : std::vector<Vec2Int>(two.begin() + 8, two.end()))
        EXPECT_EQ(std::max(std::abs(p.x), std::abs(p.y)), 2) << p.x << "," << p.y;

    EXPECT_TRUE(FieldUtils::GetPointsInSquareAround(0, 0, 0).empty());
    EXPECT_TRUE(FieldUtils::GetPointsInSquareAround(0, 0, -3).empty());
}

TEST(FieldUtilsTest, NeighbourListsAndRectangles) {
    // Right, left, up, down, with the diagonals appended after them when asked for. Positions off
    // a board are not filtered, as these helpers know no grid.
    EXPECT_EQ(FieldUtils::GetAdjacentPositions({2, 2}, false), (Positions{{3, 2}, {1, 2}, {2, 3}, {2, 1}}));
    EXPECT_EQ(FieldUtils::GetAdjacentPositions({0, 0}, true),
              (Positions{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}));
    // Gives the points exactly two cells away along each axis, not those between: 1 - 2 = -1 and 1
    // + 2 = 3.
    EXPECT_EQ(FieldUtils::GetAdjacentPoints(1, 1, 2), (Positions{{-1, 1}, {1, -1}, {3, 1}, {1, 3}}));
    EXPECT_EQ(FieldUtils::GetPointsAround(0, 0, 1),
              (Positions{{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
    // x is the outer loop and y the inner one, so the points come column by column.
    EXPECT_EQ(FieldUtils::GetRectPositions(2, 2), (Positions{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(FieldUtils::GetRectPositions(0, 3).empty());
    EXPECT_TRUE(FieldUtils::IsAdjacent({1, 1}, {1, 2}));
    EXPECT_FALSE(FieldUtils::IsAdjacent({1, 1}, {2, 2}));
    // A cell is not adjacent to itself, and diagonal or two-step neighbours do not count either.
    EXPECT_FALSE(FieldUtils::IsAdjacent({1, 1}, {1, 1}));
    EXPECT_FALSE(FieldUtils::IsAdjacent({1, 1}, {3, 1}));
}

struct InputCase {
    Vec2 input;
    Direction expected;
};

class InputDirection : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputDirection, TheLargerAxisWinsAndTiesAreVertical) {
    EXPECT_EQ(DirectionUtils::GetInputDirection(GetParam().input), GetParam().expected);
}

// (0.5, -0.5) is a tie and goes to the vertical axis, hence Down, while 0.6 against 0.5 is enough
// for Right. An input of 1e-6 is treated as no input, just like zero.
INSTANTIATE_TEST_SUITE_P(
    Vectors, InputDirection,
    ::testing::Values(InputCase{{0.5f, -0.5f}, Direction::Down}, InputCase{{0.6f, -0.5f}, Direction::Right},
                      InputCase{{-0.6f, 0.5f}, Direction::Left}, InputCase{{0.f, 0.1f}, Direction::Up},
                      InputCase{{0.f, 0.f}, Direction::None}, InputCase{{1e-6f, 0.f}, Direction::None}));

TEST(DirectionUtilsTest, VectorsAndOpposites) {
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        // The round trip works because each of the four directions has its own unit vector.
        // Opposites must undo themselves and negate the vector.
        EXPECT_EQ(DirectionUtils::GetDirection(DirectionUtils::GetDirectionVector(d)), d);
        EXPECT_EQ(DirectionUtils::GetOppositeDirection(DirectionUtils::GetOppositeDirection(d)), d);
        EXPECT_EQ(DirectionUtils::GetDirectionVector(DirectionUtils::GetOppositeDirection(d)),
                  -DirectionUtils::GetDirectionVector(d));
    }
    EXPECT_EQ(DirectionUtils::GetDirectionVector(Direction::Up), (Vec2Int{0, 1}));
    EXPECT_EQ(DirectionUtils::GetDirectionVector(Direction::None), (Vec2Int{0, 0}));
    // A value outside the four directions falls back to the zero vector, as None does.
    EXPECT_EQ(DirectionUtils::GetDirectionVector(static_cast<Direction>(9)), (Vec2Int{0, 0}));
    EXPECT_EQ(DirectionUtils::GetOppositeDirection(Direction::None), Direction::None);
    EXPECT_EQ(DirectionUtils::GetDirection({1, 1}), Direction::None);
    // GetDirection matches unit vectors exactly; a longer vector along an axis is not normalised.
    EXPECT_EQ(DirectionUtils::GetDirection({2, 0}), Direction::None);

    std::set<Direction> drawn;
    // If the four directions are equally likely, 400 draws miss one with a chance of about 4 *
    // 0.75^400, which is far below 1e-40.
    for (int i = 0; i < 400; ++i) drawn.insert(DirectionUtils::GetRandomDirection());
    EXPECT_EQ(drawn,
              (std::set<Direction>{Direction::Up, Direction::Down, Direction::Left, Direction::Right}));
}

TEST(CellMechanicUtilTest, ReadsTheThreeFlags) {
    // Each helper is given one mechanic that answers yes and one that answers no, so a helper with
    // a constant result would fail.
    FlagMechanic catwalk(MechanicProperties::Catwalk);
    FlagMechanic decoration(MechanicProperties::Decoration);
    FlagMechanic player(MechanicProperties::Player);
    EXPECT_TRUE(CellMechanicUtil::IsWalkable(catwalk));
    EXPECT_FALSE(CellMechanicUtil::IsWalkable(decoration));
    EXPECT_FALSE(CellMechanicUtil::IsNotShapeBlocker(catwalk));
    EXPECT_TRUE(CellMechanicUtil::IsNotShapeBlocker(player));
    EXPECT_TRUE(CellMechanicUtil::IsCellLock(decoration));
    EXPECT_FALSE(CellMechanicUtil::IsCellLock(player));
}
