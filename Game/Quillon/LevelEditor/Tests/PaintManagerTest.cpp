/*
 * Tests how mouse input on the board becomes level edits in the different brush modes. Clicks and
 * drags are aimed at cells through the camera, the paint manager turns the ray into a grid
 * position, and the active mode decides what happens there. Results are read from the level model,
 * and for dragging also from the cell's view, since the two may differ until the button is
 * released.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/Transform.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Input::InputEvent;
using Engine::Input::Key;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;

namespace {

struct PaintBoard : Testing::EditingBoard {
    PaintBoard() { Start(); }
    Vec3 CellViewPosition(Vec2Int cell) const {
        EditorViewManager::ObjectViewPtr view;
        // The cell must exist, as it is dereferenced at once. EXPECT is used because ASSERT cannot
        // return from a function with a result; a missing view therefore gives the zero vector.
        EXPECT_TRUE(views->TryGetView(*modelEditor->GetLevelModel()->TryGetCell(cell), view));
        return view ? view->GetTransform()->Position() : Vec3{};
    }
};

TEST(PaintManager, CellModePaintsEachPositionAClickOrADragPasses) {
    PaintBoard board;
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    board.Click({1, 1});
    EXPECT_EQ(board.Cells(), 1u);
    board.Drag({{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
    // Five cells from the drag and one from the earlier click at {1, 1}.
    EXPECT_EQ(board.Cells(), 6u);
    for (int x = -2; x <= 2; ++x) EXPECT_TRUE(board.modelEditor->GetLevelModel()->HasCell({x, 0}));
    EXPECT_FALSE(board.paint->Pressed());
}

TEST(PaintManager, ClearRemovesTheCellWithItsMechanicOrWithControlOnlyTheMechanic) {
    PaintBoard board;
    // Creating a mechanic on an empty position also creates the cell under it, which the checks
    // below depend on.
    board.modelEditor->CreateMechanic(typeid(BoxMechanic), {0, 0});
    board.modelEditor->CreateMechanic(typeid(BoxMechanic), {1, 0});
    board.paint->SetBrushEditMode(BrushEditMode::Clear);
    board.Click({0, 0});
    const auto& model = *board.modelEditor->GetLevelModel();
    EXPECT_FALSE(model.HasCell({0, 0}));
    EXPECT_FALSE(model.HasMechanic({0, 0}, typeid(BoxMechanic)));
    // The key stays down for the following click, which then removes only the mechanic.
    Testing::EditingBoard::Frame({InputEvent::KeyPress(Key::RightControl)});
    board.Click({1, 0});
    EXPECT_TRUE(model.HasCell({1, 0}));
    EXPECT_FALSE(model.HasMechanic({1, 0}, typeid(BoxMechanic)));
}

TEST(PaintManager, ChoosingTheActiveModeAgainLeavesNoneAndEachChoiceIsAnnounced) {
    PaintBoard board;
    int changes = 0;
    auto connection = board.paint->OnBrushModeChanged.Connect([&] { ++changes; });
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Cell);
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::None);
    // Falling back to None counts as a change too.
    EXPECT_EQ(changes, 2);
}

TEST(PaintManager, PositionsOutsideTheFieldAndRaysMissingTheBoardChangeNothing) {
    PaintBoard board;
    for (auto mode : {BrushEditMode::Cell, BrushEditMode::Mechanics, BrushEditMode::Walls}) {
        board.paint->SetBrushEditMode(mode);
        // Object and decoration are both chosen, so it is the position that stops the edit and not
        // a missing choice.
        board.paint->LevelObjectType = &typeid(BoxMechanic);
        board.paint->Decoration = DecorationType::Wall01;
        board.Click({8, 0});
        board.Click({0, -12});  // the hand area
        // The field ends at 5, so a drag that begins and stays outside it paints nothing.
        board.Drag({{6, 6}, {7, 7}});
        EXPECT_EQ(board.Cells(), 0u);
        board.paint->SetBrushEditMode(BrushEditMode::None);
    }
    Vec2Int position;
    board.PointAt({2, 3});
    ASSERT_TRUE(board.paint->TryGetPosition(position));
    EXPECT_EQ(position, Vec2Int(2, 3));
    // Behind the camera, then looking along the board.
    board.camera->GetTransform()->SetPosition({0.f, 0.f, 10.f});
    EXPECT_FALSE(board.paint->TryGetPosition(position));
    board.camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    // Turned by 90 degrees, the view runs parallel to the board and never meets it.
    board.camera->GetTransform()->SetRotation(Engine::Scene::Quaternion::Euler(90.f, 0.f, 0.f));
    EXPECT_FALSE(board.paint->TryGetPosition(position));
    // A failed lookup leaves zero, not the earlier {2, 3}. As zero is also a valid cell, callers
    // must go by the return value.
    EXPECT_EQ(position, Vec2Int(0, 0));
}

TEST(PaintManager, InNoneAPressSelectsAndADraggedCellsViewReturnsToItsCell) {
    PaintBoard board;
    board.modelEditor->GetOrCreateCell({0, 0});
    const Vec3 home = board.CellViewPosition({0, 0});
    board.PointAt({0, 0});
    // The handlers are called one by one so that the state in the middle of the drag can be
    // checked.
    board.paint->OnMouseDown();
    ASSERT_EQ(board.paint->Selected(), board.modelEditor->GetLevelModel()->TryGetCell({0, 0}));
    board.PointAt({2, 1});
    board.paint->OnMouseMove();
    EXPECT_EQ(board.CellViewPosition({0, 0}),
              board.modelEditor->GetLevelModel()->GetLayout().GridToWorld({2, 1}));
    // Only the view was moved. The release puts it back, and the model never gets a cell at {2,
    // 1}.
    board.paint->OnMouseUp();
    EXPECT_EQ(board.CellViewPosition({0, 0}), home);
    EXPECT_TRUE(board.modelEditor->GetLevelModel()->HasCell({0, 0}));
    EXPECT_FALSE(board.modelEditor->GetLevelModel()->HasCell({2, 1}));

    // A press on an empty position clears the selection.
    board.Click({3, 3});
    EXPECT_EQ(board.paint->Selected(), nullptr);
}

}  // namespace
