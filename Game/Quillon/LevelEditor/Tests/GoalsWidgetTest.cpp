/*
 * Drives the goals widget by adding and removing goals, and checks that its rows and the level's
 * goal list stay in step. Each test loads a level through the model editor before it shows the
 * widget, because the rows are read from the level on opening. Adding and removing change the
 * level's own list, and the row indices follow it. The last test draws the widget in a hidden
 * window and compares places and colours; the others look at elements and data only.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/UISolution/Tests/KitPage.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/LevelEditor/Goals/GoalEditors.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidget.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Game::Quillon::LevelEditor::UI::GoalsWidget;
using Game::Quillon::LevelEditor::UI::Goals::EditorGoalView;
namespace El = Engine::UI::Elements;

namespace {

// Makes a goal with a count chosen by the test, without going through an editor and its default
// count.
template <class TGoal>
std::shared_ptr<GoalData> Goal(int count) {
    auto goal = std::make_shared<TGoal>();
    goal->Count = count;
    return goal;
}

// The goals widget over a kit page, made by the container with the board's model editor and
// goal editors for fill, box and carpet goals.
struct GoalsBoard : Testing::EditorBoard {
    // The order matters: the goal editors enter the config and the model editor is bound before
    // anything is resolved. With a single binding, the editor kept here is the one the widget
    // works on; otherwise the tests would look at a different level from the one the widget
    // changes.
    GoalsBoard() {
        config->LevelGoalEditors = {std::make_shared<FillGoalEditor>(), std::make_shared<BoxGoalEditor>(),
                                    std::make_shared<CarpetGoalEditor>()};
        container->Bind<LevelModelEditor>().AsSingle();
        Views();
        editor = container->Resolve<LevelModelEditor>();
        widget = container->Instantiate<GoalsWidget>(page.panel.Root());
    }
    // Steps the loop until the level is created, with a limit so that a load that hangs fails the
    // assertion. Result comes last to bring out an exception kept in the finished task.
    // ASSERT_TRUE compiles only in a function returning void, so Load cannot return a value.
    void Load(std::vector<std::shared_ptr<GoalData>> goals) {
        auto level = std::make_shared<LevelData>();
        level->Cells.push_back(CellData{{0, 0}});
        level->Goals = std::move(goals);
        auto task = editor->CreateFrom(level);
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    // Gives the level's own list by reference, so a test can also change it without the widget
    // knowing.
    std::vector<std::shared_ptr<GoalData>>& LevelGoals() const {
        return editor->GetLevelModel()->GetLevelData()->Goals;
    }
    // The goal view is the first child of the list's row, and the cast throws std::bad_cast if
    // something else sits there. Ask again after an add or a remove, since a rebuild replaces the
    // views and leaves older references behind.
    EditorGoalView& Row(int index) const {
        auto row = widget->GoalsList().RowOf(index);
        EXPECT_NE(row, nullptr);
        return dynamic_cast<EditorGoalView&>(*row->ChildAt(0));
    }
    // The indices in the order of the items. They should run 0, 1, 2 without gaps, as a gap would
    // leave a row pointing at the wrong goal.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& item : widget->Items()) indices.push_back(item.Index);
        return indices;
    }

    // Members are destroyed in reverse order, so the page, whose root the widget was built on,
    // outlives the widget.
    KitPage page;
    std::shared_ptr<LevelModelEditor> editor;
    std::shared_ptr<GoalsWidget> widget;
};

}  // namespace

TEST(GoalsWidget, AddsEachConfiguredKindOnceAndShowsARowPerGoal) {
    GoalsBoard b;
    b.Load({});
    b.widget->Show();
    EXPECT_EQ(b.widget->NewGoalField().Choices(),
              (std::vector<std::string>{"FillGoal", "BoxGoal", "CarpetGoal"}));
    EXPECT_EQ(b.widget->NewGoalField().Value(), "FillGoal");
    EXPECT_EQ(b.widget->GoalsList().RowCount(), 0);

    // The second click asks for a kind the level already has, and the list stays at one goal.
    b.page.Click(b.widget->AddButton());
    b.page.Click(b.widget->AddButton());
    ASSERT_EQ(b.LevelGoals().size(), 1u);
    const GoalData& fill = *b.LevelGoals()[0];
    EXPECT_EQ(typeid(fill), typeid(FillGoal));
    EXPECT_EQ(b.LevelGoals()[0]->StoredCount(), 50);
    EXPECT_EQ(b.widget->GoalsList().RowCount(), 1);
    // The row holds the editor's controls, then the remove button.
    EXPECT_GT(b.Row(0).Content().ChildCount(), 0);

    // Index 1 is BoxGoal among the choices. The method is called directly here and adds the goal
    // just as a click does.
    b.widget->NewGoalField().SetIndex(1);
    b.widget->AddNewGoal();
    ASSERT_EQ(b.LevelGoals().size(), 2u);
    EXPECT_EQ(b.Indices(), (std::vector<int>{0, 1}));

    // Asked for again while open, the widget keeps its rows; the next opening reads the level.
    b.LevelGoals().push_back(Goal<CarpetGoal>(2));
    b.widget->Show();
    EXPECT_EQ(b.widget->Items().size(), 2u);
    // Only a real closing makes Show read the level again: two items become three. The choice also
    // goes back to the first kind, though index 1 was picked before.
    b.widget->Hide();
    b.widget->Show();
    EXPECT_EQ(b.widget->Items().size(), 3u);
    EXPECT_EQ(b.widget->NewGoalField().Value(), "FillGoal");
}

TEST(GoalsWidget, RemovingAGoalByItsRowRenumbersTheLaterRows) {
    GoalsBoard b;
    b.Load({Goal<FillGoal>(40), Goal<BoxGoal>(1), Goal<CarpetGoal>(3)});
    // Kept to follow the goal itself: removing index 0 moves it from index 1 to 0, and comparing
    // pointers shows that it was neither copied nor made anew.
    const auto box = b.LevelGoals()[1];
    b.widget->Show();
    ASSERT_EQ(b.widget->GoalsList().RowCount(), 3);
    // The click rebuilds the rows, the clicked one too.
    b.page.Click(b.Row(0).RemoveButton());
    ASSERT_EQ(b.LevelGoals().size(), 2u);
    EXPECT_EQ(b.LevelGoals()[0], box);
    EXPECT_EQ(b.Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(b.Row(0).Data().Goal, box);
    EXPECT_EQ(b.widget->GoalsList().RowCount(), 2);
}

TEST(GoalsWidget, AGoalWithoutAnEditorKeepsARowWithOnlyItsRemoveButton) {
    GoalsBoard b;
    // The fixture has no editor for cherry goals, so the first goal goes without one while the
    // second has its own.
    b.Load({Goal<CherryGoal>(5), Goal<BoxGoal>(2)});
    b.widget->Show();
    ASSERT_EQ(b.widget->Items().size(), 2u);
    EXPECT_EQ(b.widget->Items()[0].Editor, nullptr);
    EXPECT_EQ(b.Row(0).Content().ChildCount(), 0);
    // The two children are the empty content and the remove button, so the goal can still be taken
    // out of the level.
    EXPECT_EQ(b.Row(0).ChildCount(), 2);
    b.page.Click(b.Row(0).RemoveButton());
    ASSERT_EQ(b.LevelGoals().size(), 1u);
    EXPECT_EQ(b.widget->Items()[0].Index, 0);
}

TEST(GoalsWidget, WithoutGoalEditorsTheAddButtonFailsAndAddsNothing) {
    GoalsBoard b;
    // Emptied after the widget was made but before it is shown. That is early enough, because the
    // choices are filled in on opening.
    b.config->LevelGoalEditors.clear();
    b.Load({Goal<BoxGoal>(2)});
    b.widget->Show();
    EXPECT_TRUE(b.widget->NewGoalField().Choices().empty());
    try {
        b.widget->AddNewGoal();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // The text stops after "type " because, with no choices, there is no kind to name.
        EXPECT_EQ(std::string(e.what()), "No editor found for model type ");
    }
    EXPECT_EQ(b.LevelGoals().size(), 1u);
}

TEST(GoalsWidget, ARowKeptPastTheWidgetReachesNothing) {
    GoalsBoard b;
    b.Load({Goal<BoxGoal>(2)});
    b.widget->Show();
    // Shared ownership keeps the goal view alive after the widget is released in the next step.
    std::shared_ptr<El::VisualElement> row = b.widget->GoalsList().RowOf(0)->ChildAt(0);
    b.widget.reset();
    auto& view = dynamic_cast<EditorGoalView&>(*row);
    // The view must not rely on its widget still being there: the call ends quietly, and the level
    // keeps its goal.
    view.RemoveGoalClicked();
    EXPECT_EQ(b.LevelGoals().size(), 1u);
}

TEST(GoalsWidget, IsDrawnInTheWindowWhereItWasMoved) {
    GoalsBoard b;
    b.Load({Goal<FillGoal>(40), Goal<BoxGoal>(2)});
    // Input and the event system are shared by the whole process, so what earlier tests left in
    // them is dropped first.
    Engine::Input::Input::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    auto camera = Engine::Scene::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Render::Camera>();
    auto document = Engine::UI::Elements::UIDocument::Create("LevelEditor", 10);
    document->SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(std::string(GAME_SOURCE_DIR) +
                                                                       "/Content/UISolution/WindowKit.uss"));
    // A second widget on the document's panel, since the fixture's own one belongs to the kit page
    // and is not shown here.
    auto widget = b.container->Instantiate<GoalsWidget>(document->GetPanel().Root());
    widget->Show();
    // Moved before the frames are run, so that the layout and the picture read below both have the
    // new place.
    widget->Manipulator().SetToPosition({100.f, 300.f, 0.f});
    host->Run(3);
    auto frame = Engine::Testing::Capture(*host, "goals-widget.png");
    ASSERT_TRUE(frame.Valid());
    // Panel pixels are twice the window's.
    auto at = [&](float x, float y) {
        return frame.At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f));
    };
    const auto header = widget->Header().WorldBound();
    EXPECT_NEAR(widget->WindowRoot().WorldBound().x, 100.f, 1.f);
    EXPECT_NEAR(widget->WindowRoot().WorldBound().y, 300.f, 1.f);
    EXPECT_TRUE(Engine::Testing::Near(at(header.x + 12.f, header.Center().y),
                                      Engine::Render::Rgba8::FromHex("#5A4FCF"), 30));
    const auto body = widget->Body().WorldBound();
    EXPECT_GE(body.width, GoalsWidget::WIDTH);
    EXPECT_GE(body.height, GoalsWidget::HEIGHT);
    ASSERT_NE(widget->GoalsList().RowOf(1), nullptr);
    const auto row = widget->GoalsList().RowOf(1)->WorldBound();
    EXPECT_GE(row.y, body.y);
    // One unit of slack allows for rounding in the layout.
    EXPECT_LE(row.YMax(), body.YMax() + 1.f);
    auto& first = dynamic_cast<EditorGoalView&>(*widget->GoalsList().RowOf(0)->ChildAt(0));
    const auto remove = first.RemoveButton().WorldBound();
    // The count is readable beside its label, inside the widget.
    auto count = std::dynamic_pointer_cast<El::IntegerField>(first.Content().ChildAt(1)->ChildAt(0));
    ASSERT_NE(count, nullptr);
    EXPECT_GE(count->Input().WorldBound().width, 100.f);
    EXPECT_LE(count->Input().WorldBound().XMax(), remove.x + 1.f);
    EXPECT_TRUE(Engine::Testing::Near(at(remove.Center().x, remove.y + 6.f),
                                      Engine::Render::Rgba8::FromHex("#FF4D6D"), 40));
    // The widget is released before the document, because its elements hang in that document's
    // panel.
    widget.reset();
    document.reset();
}
