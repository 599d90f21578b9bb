/*
 * Checks both jobs of the goal editors: making a new goal with a preset count, and filling a row
 * with the controls that edit a goal. A goal from CreateInstance goes into a level or straight to
 * CreateView, which adds an icon and a body to the given row. The count field writes into the very
 * goal object the level holds, so a change needs no extra step to apply it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/LevelEditor/Goals/GoalEditors.h"
#include "Game/Quillon/LevelEditor/LevelModel.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
namespace El = Engine::UI::Elements;

namespace {

// Returns the interface pointer, so that editors of different classes fit into one table.
template <class TEditor>
std::shared_ptr<ILevelGoalEditor> Make() {
    return std::make_shared<TEditor>();
}

// The goal must be a CountableGoal, because the result of the cast is read without a check.
int CountOf(const std::shared_ptr<GoalData>& goal) {
    return std::dynamic_pointer_cast<CountableGoal>(goal)->Count;
}

}  // namespace

TEST(GoalEditors, NewGoalsAskForTheDefaultCountOfTheirKind) {
    struct Case {
        std::shared_ptr<ILevelGoalEditor> editor;
        // Holding a reference is enough, since type_info objects live until the program ends.
        const std::type_info& type;
        int count;
    };
    const Case cases[] = {
        {Make<FillGoalEditor>(), typeid(FillGoal), 50},
        {Make<BoxGoalEditor>(), typeid(BoxGoal), 2},
        {Make<CarpetGoalEditor>(), typeid(CarpetGoal), 2},
        {Make<EnemiesKilledGoalEditor>(), typeid(EnemiesKilledGoal), 5},
        {Make<CherryGoalEditor>(), typeid(CherryGoal), 5},
        {Make<CompetitorBotGoalEditor>(), typeid(CompetitorBotGoal), 5},
        {Make<MosquitoBotGoalEditor>(), typeid(MosquitoBotGoal), 5},
        {Make<SprinklerBotGoalEditor>(), typeid(SprinklerBotGoal), 5},
        {Make<PaintBucketGoalEditor>(), typeid(PaintBucketGoal), 5},
        {Make<SpeedUpGoalEditor>(), typeid(SpeedUpGoal), 5},
        {Make<StopBlockersGoalEditor>(), typeid(StopBlockersGoal), 5},
        {Make<StopBotGoalEditor>(), typeid(StopBotGoal), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        EXPECT_EQ(c.editor->GoalType(), c.type);
        const auto goal = c.editor->CreateInstance();
        ASSERT_NE(goal, nullptr);
        // Binding a reference keeps the pointer's operator call out of typeid, which still reports
        // the dynamic class of the goal.
        const GoalData& created = *goal;
        EXPECT_EQ(typeid(created), c.type);
        EXPECT_EQ(CountOf(goal), c.count);
        // Each call makes a goal of its own.
        EXPECT_NE(c.editor->CreateInstance(), goal);
    }
}

TEST(GoalEditors, ARowShowsTheIconAndEditsTheLevelsGoalAtOnce) {
    auto level = std::make_shared<LevelData>();
    FillGoalEditor editor;
    auto config = std::make_shared<GoalConfigOf<FillGoal>>("fill", "");
    config->SetIcon(Engine::Render::Sprite::Create(nullptr, {0, 0, 1, 1}));
    editor.SetConfig(config);
    level->Goals.push_back(editor.CreateInstance());
    LevelModel model;
    model.SetData(level, {1.f, 1.f}, {0.f, 0.f});

    auto row = std::make_shared<El::VisualElement>();
    editor.CreateView(level->Goals[0], *row);
    EXPECT_TRUE(row->ClassListContains("horizontal-layout"));
    ASSERT_EQ(row->ChildCount(), 2);
    auto icon = std::dynamic_pointer_cast<El::Image>(row->ChildAt(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ClassListContains("goal-icon"));
    EXPECT_EQ(icon->GetSprite(), config->GetIcon());
    auto body = row->ChildAt(1);
    for (const char* style : {"vertical-layout", "flex-grow", "content-center"})
        EXPECT_TRUE(body->ClassListContains(style)) << style;
    ASSERT_EQ(body->ChildCount(), 1);
    auto count = std::dynamic_pointer_cast<El::IntegerField>(body->ChildAt(0));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->LabelElement()->Text(), "Count");
    EXPECT_EQ(count->Value(), 50);

    // Setting the field is the whole edit; the new value is read back through the level model.
    // Zero and -3 arrive unchanged, so the field does not clamp the count.
    for (int value : {70, 0, -3}) {
        count->SetValue(value);
        EXPECT_EQ(CountOf(model.GetData()->Goals[0]), value);
    }
}

TEST(GoalEditors, AConfigOfAnotherKindGivesNoIconAndAGoalOfAnotherKindFailsBeforeItsField) {
    BoxGoalEditor editor;
    // This config does hold an icon. The null sprite in the row therefore shows that the box
    // editor refuses a config of another goal kind, not that there was nothing to show.
    auto config = std::make_shared<GoalConfigOf<CarpetGoal>>("carpet", "");
    config->SetIcon(Engine::Render::Sprite::Create(nullptr, {0, 0, 1, 1}));
    editor.SetConfig(config);
    auto row = std::make_shared<El::VisualElement>();
    editor.CreateView(editor.CreateInstance(), *row);
    EXPECT_EQ(std::dynamic_pointer_cast<El::Image>(row->ChildAt(0))->GetSprite(), nullptr);

    auto other = std::make_shared<El::VisualElement>();
    // The icon and the body are added before the goal's class is checked. A caller that catches
    // the exception still finds two children in its row, the second one empty.
    EXPECT_THROW(editor.CreateView(std::make_shared<CarpetGoal>(), *other), std::bad_cast);
    ASSERT_EQ(other->ChildCount(), 2);
    EXPECT_EQ(other->ChildAt(1)->ChildCount(), 0);
}
