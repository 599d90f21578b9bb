#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/UISolution/Tests/KitPage.h"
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

template <class TGoal>
std::shared_ptr<GoalData> Goal(int count) {
    auto goal = std::make_shared<TGoal>();
    goal->Count = count;
    return goal;
}

// The goals widget over a kit page, made by the container with the board's model editor and
// goal editors for fill, box and carpet goals.
struct GoalsBoard : Testing::EditorBoard {
    GoalsBoard() {
        config->LevelGoalEditors = {std::make_shared<FillGoalEditor>(), std::make_shared<BoxGoalEditor>(),
                                    std::make_shared<CarpetGoalEditor>()};
        container->Bind<LevelModelEditor>().AsSingle();
        Views();
        editor = container->Resolve<LevelModelEditor>();
        widget = container->Instantiate<GoalsWidget>(page.panel.Root());
    }
    void Load(std::vector<std::shared_ptr<GoalData>> goals) {
        auto level = std::make_shared<LevelData>();
        level->Cells.push_back(CellData{{0, 0}});
        level->Goals = std::move(goals);
        auto task = editor->CreateFrom(level);
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    std::vector<std::shared_ptr<GoalData>>& LevelGoals() const {
        return editor->GetLevelModel()->GetLevelData()->Goals;
    }
    EditorGoalView& Row(int index) const {
        auto row = widget->GoalsList().RowOf(index);
        EXPECT_NE(row, nullptr);
        return dynamic_cast<EditorGoalView&>(*row->ChildAt(0));
    }
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& item : widget->Items()) indices.push_back(item.Index);
        return indices;
    }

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

    b.page.Click(b.widget->AddButton());
    b.page.Click(b.widget->AddButton());
    ASSERT_EQ(b.LevelGoals().size(), 1u);
    const GoalData& fill = *b.LevelGoals()[0];
    EXPECT_EQ(typeid(fill), typeid(FillGoal));
    EXPECT_EQ(b.LevelGoals()[0]->StoredCount(), 50);
    EXPECT_EQ(b.widget->GoalsList().RowCount(), 1);
    // The row holds the editor's controls, then the remove button.
    EXPECT_GT(b.Row(0).Content().ChildCount(), 0);

    b.widget->NewGoalField().SetIndex(1);
    b.widget->AddNewGoal();
    ASSERT_EQ(b.LevelGoals().size(), 2u);
    EXPECT_EQ(b.Indices(), (std::vector<int>{0, 1}));

    // Asked for again while open, the widget keeps its rows; the next opening reads the level.
    b.LevelGoals().push_back(Goal<CarpetGoal>(2));
    b.widget->Show();
    EXPECT_EQ(b.widget->Items().size(), 2u);
    b.widget->Hide();
    b.widget->Show();
    EXPECT_EQ(b.widget->Items().size(), 3u);
    EXPECT_EQ(b.widget->NewGoalField().Value(), "FillGoal");
}

TEST(GoalsWidget, RemovingAGoalByItsRowRenumbersTheLaterRows) {
    GoalsBoard b;
    b.Load({Goal<FillGoal>(40), Goal<BoxGoal>(1), Goal<CarpetGoal>(3)});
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
    b.Load({Goal<CherryGoal>(5), Goal<BoxGoal>(2)});
    b.widget->Show();
    ASSERT_EQ(b.widget->Items().size(), 2u);
    EXPECT_EQ(b.widget->Items()[0].Editor, nullptr);
    EXPECT_EQ(b.Row(0).Content().ChildCount(), 0);
    EXPECT_EQ(b.Row(0).ChildCount(), 2);
    b.page.Click(b.Row(0).RemoveButton());
    ASSERT_EQ(b.LevelGoals().size(), 1u);
    EXPECT_EQ(b.widget->Items()[0].Index, 0);
}

TEST(GoalsWidget, WithoutGoalEditorsTheAddButtonFailsAndAddsNothing) {
    GoalsBoard b;
    b.config->LevelGoalEditors.clear();
    b.Load({Goal<BoxGoal>(2)});
    b.widget->Show();
    EXPECT_TRUE(b.widget->NewGoalField().Choices().empty());
    try {
        b.widget->AddNewGoal();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "No editor found for model type ");
    }
    EXPECT_EQ(b.LevelGoals().size(), 1u);
}

TEST(GoalsWidget, ARowKeptPastTheWidgetReachesNothing) {
    GoalsBoard b;
    b.Load({Goal<BoxGoal>(2)});
    b.widget->Show();
    std::shared_ptr<El::VisualElement> row = b.widget->GoalsList().RowOf(0)->ChildAt(0);
    b.widget.reset();
    auto& view = dynamic_cast<EditorGoalView&>(*row);
    view.RemoveGoalClicked();
    EXPECT_EQ(b.LevelGoals().size(), 1u);
}
