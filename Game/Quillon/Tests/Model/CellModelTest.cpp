/*
 * Checks a single cell on its own: its text form, its highlight event and its ordered list of
 * mechanics. The list allows duplicates, and the lookups by flag, by type and by identity all read
 * that one list, so the steps of the list test build on each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

TEST(CellModelTest, ToStringLeavesTheParenthesisOpen) {
    EXPECT_EQ(CellModel(Vec2Int{3, -2}).ToString(), "[CellModel(Position=(3, -2)]");
}

TEST(CellModelTest, SettingTheSameHighlightStillRaisesTheEvent) {
    CellModel cell(Vec2Int{0, 0});
    int raised = 0;
    cell.OnChangeHighlight().Add([&] { ++raised; });
    // None is set on a cell that has had no highlight set yet, and it still counts as one raise;
    // the two Player calls add two more.
    cell.SetHighlight(HighlightType::None);
    EXPECT_EQ(raised, 1);
    cell.SetHighlight(HighlightType::Player);
    cell.SetHighlight(HighlightType::Player);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(cell.HighlightType(), HighlightType::Player);
}

TEST(CellModelTest, MechanicListKeepsOrderAndRemovesTheVeryMechanic) {
    CellModel cell(Vec2Int{1, 1});
    auto a = WalkableItem();
    auto b = WalkableItem();
    auto lock = std::make_shared<OtherMechanic>(CellMechanicProperty::CellLock);
    cell.AddMechanic(a);
    cell.AddMechanic(b);
    cell.AddMechanic(a);  // no duplicate check
    EXPECT_FALSE(cell.IsLocked());
    cell.AddMechanic(lock);
    EXPECT_TRUE(cell.IsLocked());
    EXPECT_TRUE(cell.HasMechanic(CellMechanicProperty::Walkable));
    EXPECT_FALSE(cell.HasMechanic(CellMechanicProperty::Player));

    // The list goes from a, b, a, lock to b, a, lock, so the second a moves to index 1.
    cell.RemoveMechanic(a);  // the first occurrence only
    ASSERT_EQ(cell.Mechanics().size(), 3u);
    EXPECT_EQ(cell.Mechanics()[0], b);
    EXPECT_EQ(cell.Mechanics()[1], a);

    EXPECT_EQ(cell.GetMechanic<OtherMechanic>(), lock);
    EXPECT_EQ(cell.GetMechanic<FlagMechanic>(), b);  // a base type matches derived ones too
    EXPECT_EQ(cell.RemoveMechanic<OtherMechanic>(), lock);
    // Removing a type that is no longer present returns null and leaves b and a in place.
    EXPECT_EQ(cell.RemoveMechanic<OtherMechanic>(), nullptr);
    EXPECT_EQ(cell.Mechanics().size(), 2u);

    // Passing the cell's own list removes everything in it.
    cell.RemoveMechanics(cell.Mechanics());
    EXPECT_TRUE(cell.IsEmpty());
}
