/*
 * Checks layout components by building small UI trees, triggering the layout by hand and reading
 * back parents, positions and sizes. The scene tests share a fixture that starts and ends with an
 * empty scene, and the grid and text group tests derive from it. Most results are there as soon as
 * the call returns; the text group needs a frame of the loop, since it sizes its labels during the
 * step. Two static functions, the count condition and the text measure, are tested without any
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/Animation/TextGroup.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Core/UI/Layout/GridConstraintCount.h"
#include "Core/UI/Layout/GridLayoutGroupCentered.h"
#include "Core/UI/Layout/GridLayoutModificationController.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/Layout/SizeConstraint.h"
#include "Core/UI/Lists/PatternLayout.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace {

using Core::UI::ComparisonOperator;
using Engine::Scene::GameObject;

// The scene manager is a process-wide singleton, so it is reset on both sides of a test and
// objects made by one can't show up in the next.
class LayoutComponentsTest : public ::testing::Test {
protected:
    LayoutComponentsTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~LayoutComponentsTest() override { Engine::Scene::SceneManager::Instance().Reset(); }
    Engine::Runtime::TestLoop loop;
};

TEST_F(LayoutComponentsTest, DynamicLayoutFillsGroupsInOrderThenTheEmptiestEarliest) {
    auto root = GameObject::CreateUI("Layout");
    auto placeholder = GameObject::CreateUI("Empty");
    auto first = GameObject::CreateUI("First", root)->AddComponent<Engine::UI::VerticalLayoutGroup>();
    auto second = GameObject::CreateUI("Second", root)->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Both groups start inactive, so finding them active later shows that adding children switched
    // them on.
    first->Owner().SetActive(false);
    second->Owner().SetActive(false);
    auto layout = root->AddComponent<Core::UI::DynamicLayout>();
    layout->SetGroups({first, second});
    layout->SetReplaceLayout(placeholder);

    std::vector<std::shared_ptr<Engine::Scene::Transform>> slots;
    // Twelve elements fill the two groups with six each. The thirteenth finds them equally full,
    // and the tie goes to the earlier group.
    for (int i = 0; i < 13; ++i) slots.push_back(layout->AddChild());
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_TRUE(second->Owner().ActiveSelf());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[i]->Parent().get(), first->GetTransform().get()) << i;
    for (int i = 6; i < 12; ++i) EXPECT_EQ(slots[i]->Parent().get(), second->GetTransform().get()) << i;
    EXPECT_EQ(slots[12]->Parent().get(), first->GetTransform().get());
    // The returned slot is an object made by the layout, not a group, and carries a rect transform
    // so that UI can be placed in it.
    EXPECT_EQ(slots[12]->Name(), "ElementRoot");
    EXPECT_TRUE(slots[12]->GetGameObject()->GetRectTransform());

    // Undoes the filling: the slots go, the layout hides itself and the placeholder takes its
    // place again.
    layout->Destroy();
    EXPECT_EQ(first->Owner().ChildCount(), 0u);
    EXPECT_EQ(second->Owner().ChildCount(), 0u);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(placeholder->ActiveSelf());
    // Destroyed at once, so the next element starts the first group again.
    EXPECT_EQ(layout->AddChild()->Parent().get(), first->GetTransform().get());
    // The layout had hidden its own object, so adding a child has to bring it back.
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(LayoutComponentsTest, DynamicLayoutWithoutGroupsFails) {
    auto layout = GameObject::CreateUI("Layout")->AddComponent<Core::UI::DynamicLayout>();
    // Caught by hand because the message is checked along with the type.
    try {
        layout->AddChild();
        // Without this line a call that doesn't throw would pass unnoticed.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Dynamic Layout has no valid groups!");
    }
}

// One grid size with the expected last row. The x values are measured from the first column, so 0
// means that the row is not shifted.
struct GridCase {
    int children;
    std::vector<float> lastRowX;  // anchored x of the last row's children
};

class CenteredGridTest : public LayoutComponentsTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CenteredGridTest, LastIncompleteRowIsCentred) {
    auto root = GameObject::CreateUI("Grid");
    // Three cells of 100 and two gaps of 10 take 320, so three columns fit and the column pitch is
    // 110.
    root->GetRectTransform()->SetSizeDelta({330.f, 400.f});
    auto grid = root->AddComponent<Core::UI::GridLayoutGroupCentered>();
    grid->SetCellSize({100.f, 100.f});
    grid->SetSpacing({10.f, 10.f});
    grid->SetConstraint(Engine::UI::GridConstraint::FixedColumnCount, 3);
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < GetParam().children; ++i) children.push_back(GameObject::CreateUI("Cell", root));
    grid->Arrange();
    const auto& expected = GetParam().lastRowX;
    // Index of the first child in the last row: 7 children with one expected value give 6. A case
    // must not list more values than it has children, or this unsigned subtraction wraps.
    const std::size_t start = children.size() - expected.size();
    // The first child always stands in the first column, so measuring from it leaves the grid's
    // own padding and alignment out of the result.
    const float columnX = children[0]->GetRectTransform()->AnchoredPosition().x;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(children[start + i]->GetRectTransform()->AnchoredPosition().x - columnX, expected[i])
            << i;
}

// Each empty column shifts the last row by half a pitch, 55. Seven children leave two empty, so
// the single cell moves by 110; five leave one, so 0 and 110 become 55 and 165.
INSTANTIATE_TEST_SUITE_P(Rows, CenteredGridTest,
                         ::testing::Values(GridCase{7, {110.f}},              // under the middle column
                                           GridCase{6, {0.f, 110.f, 220.f}},  // a full row stays
                                           GridCase{5, {55.f, 165.f}}));

TEST_F(LayoutComponentsTest, GridModificationPicksTheFirstMatchOrTheFallback) {
    auto root = GameObject::CreateUI("Grid");
    auto grid = root->AddComponent<Engine::UI::GridLayoutGroup>();
    // One column is a value that no modifier below sets, so it can't be taken for a result.
    grid->SetConstraint(Engine::UI::GridConstraint::FixedColumnCount, 1);
    auto controller = root->AddComponent<Core::UI::GridLayoutModificationController>();
    controller->SetGrid(grid);
    using Data = Core::UI::GridLayoutModificationController::ModificationData;
    // The entries are tried in order: multiples of 4 take four columns, and 5 to 7 match an entry
    // that has no modifiers.
    controller->SetModifications(
        {Data{ComparisonOperator::Modulo, 4, 0, {std::make_shared<Core::UI::GridConstraintCount>(4)}},
         Data{ComparisonOperator::InRange, 5, 7, {}}});
    controller->SetFallbackModifiers({std::make_shared<Core::UI::GridConstraintCount>(2)});
    for (int i = 0; i < 8; ++i) GameObject::CreateUI("Cell", root);

    // The grid's width over its 8 cells of 100 tells its column count.
    auto columnsFor = [&](int count) {
        // The count is passed in and need not equal the number of cells, which stays at 8 so that
        // the width depends on the columns alone.
        controller->Apply(count);
        return grid->Preferred(0) / 100.f;
    };
    // From 8 to 6 the result drops to 2, and from 3 to 0 it returns to 4, so a call that changed
    // nothing would show at these steps.
    EXPECT_FLOAT_EQ(columnsFor(8), 4.f);
    EXPECT_FLOAT_EQ(columnsFor(6), 2.f);  // in range but without modifiers: the fallback
    EXPECT_FLOAT_EQ(columnsFor(3), 2.f);  // no match: the fallback
    EXPECT_FLOAT_EQ(columnsFor(0), 4.f);  // 0 is a multiple of 4
}

TEST(GridModificationConditionTest, EveryOperator) {
    using Data = Core::UI::GridLayoutModificationController::ModificationData;
    // The second value comes last with a default because, of the cases below, those for the range
    // alone pass it.
    auto matches = [](ComparisonOperator op, int value, int count, int value2 = 0) {
        return Core::UI::GridLayoutModificationController::Matches(Data{op, value, value2, {}}, count);
    };
    EXPECT_TRUE(matches(ComparisonOperator::Modulo, 4, 4));
    EXPECT_TRUE(matches(ComparisonOperator::Modulo, 4, 8));
    EXPECT_TRUE(matches(ComparisonOperator::Modulo, 4, 0));
    EXPECT_FALSE(matches(ComparisonOperator::Modulo, 4, 6));
    // A divisor of 0 can't go through the remainder operator, which is undefined for it in C++.
    // The rule expected instead is that it matches a count of 0 and no other.
    EXPECT_TRUE(matches(ComparisonOperator::Modulo, 0, 0));
    EXPECT_FALSE(matches(ComparisonOperator::Modulo, 0, 3));
    // Both ends belong to the range: 2 and 5 match, 6 doesn't.
    EXPECT_TRUE(matches(ComparisonOperator::InRange, 2, 2, 5));
    EXPECT_TRUE(matches(ComparisonOperator::InRange, 2, 5, 5));
    EXPECT_FALSE(matches(ComparisonOperator::InRange, 2, 6, 5));
    EXPECT_TRUE(matches(ComparisonOperator::Equal, 3, 3));
    EXPECT_TRUE(matches(ComparisonOperator::NotEqual, 3, 4));
    EXPECT_TRUE(matches(ComparisonOperator::Less, 3, 2));
    EXPECT_TRUE(matches(ComparisonOperator::LessOrEqual, 3, 3));
    EXPECT_TRUE(matches(ComparisonOperator::Greater, 3, 4));
    EXPECT_FALSE(matches(ComparisonOperator::GreaterOrEqual, 3, 2));
}

TEST_F(LayoutComponentsTest, ConstraintCapsThePreferredWidthOfTheText) {
    auto object = GameObject::CreateUI("Tooltip");
    auto constraint = object->AddComponent<Core::UI::LayoutElementConstraint>();
    auto other = object->AddComponent<Engine::UI::LayoutElement>();
    other->SetPreferredWidth(450.f);
    other->SetPreferredHeight(80.f);
    constraint->maxWidth = 300.f;
    // Writing the field doesn't update the layout by itself; Refresh makes the new cap count.
    constraint->Refresh();
    // The other element asks for 450, and the cap brings the object down to 300.
    EXPECT_FLOAT_EQ(Engine::UI::LayoutUtility::GetPreferredSize(*object, 0), 300.f);
    // -1 stands for no request. The constraint caps just the width here, so the height of 80 is
    // left to the other element.
    EXPECT_FLOAT_EQ(constraint->PreferredHeight(), -1.f);
    EXPECT_FLOAT_EQ(constraint->MinWidth(), -1.f);

    // A maximum of 0 means no cap, not a width of 0, so the constraint makes no request.
    constraint->maxWidth = 0.f;
    constraint->Refresh();
    EXPECT_FLOAT_EQ(constraint->PreferredWidth(), -1.f);
    // With the other element disabled nothing asks for a width, so the cap applies to 0 and the
    // result is 0, not 300.
    other->SetEnabled(false);
    constraint->maxWidth = 300.f;
    constraint->Refresh();
    EXPECT_FLOAT_EQ(constraint->PreferredWidth(), 0.f);
}

TEST_F(LayoutComponentsTest, PatternLayoutChecksCountsBeforeMovingAnything) {
    auto root = GameObject::CreateUI("Pattern");
    auto pattern = root->AddComponent<Core::UI::PatternLayout>();
    std::vector<std::shared_ptr<Engine::Scene::Transform>> points;
    for (int i = 0; i < 3; ++i) points.push_back(GameObject::CreateUI("Point", root)->GetTransform());
    pattern->SetPoints(points);
    auto item = [] {
        auto t = GameObject::CreateUI("Item")->GetTransform();
        // Position and scale start away from their defaults, so the 0 and 1 checked later must
        // come from the pattern.
        t->SetLocalPosition({5.f, 5.f, 0.f});
        t->SetLocalScale({2.f, 2.f, 2.f});
        return t;
    };
    std::vector<std::shared_ptr<Engine::Scene::Transform>> two{item(), item()};
    // Two items for three points: the strict mode wants equal counts and refuses. The missing
    // parent below shows that the refusal came before any item was moved.
    EXPECT_FALSE(pattern->TryApply(two, true));
    EXPECT_FALSE(two[0]->Parent());
    // The loose mode accepts fewer items than points and fills the points in order.
    EXPECT_TRUE(pattern->TryApply(two, false));
    EXPECT_EQ(two[1]->Parent().get(), points[1].get());
    EXPECT_FLOAT_EQ(two[1]->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(two[1]->LocalScale().x, 1.f);
    std::vector<std::shared_ptr<Engine::Scene::Transform>> four{item(), item(), item(), item()};
    // More items than points is refused even in the loose mode, as the fourth would have no place.
    EXPECT_FALSE(pattern->TryApply(four, false));
    // An empty list follows the same rule: 0 is not 3, so strict mode refuses, while loose mode
    // succeeds with nothing to do.
    EXPECT_TRUE(pattern->TryApply({}, true) == false);
    EXPECT_TRUE(pattern->TryApply({}, false));
}

TEST_F(LayoutComponentsTest, SizeConstraintFollowsTheSourceOnForcedAxes) {
    auto source = GameObject::CreateUI("Source");
    auto dimensions = source->AddComponent<Core::UI::RectTransformDimensions>();
    auto target = GameObject::CreateUI("Target");
    target->GetRectTransform()->SetSizeDelta({10.f, 20.f});
    // Kept inactive while the source and dimensions are set, so that the constraint has both when
    // it is switched on.
    target->SetActive(false);
    auto constraint = target->AddComponent<Core::UI::SizeConstraint>();
    constraint->SetSource(source->GetRectTransform());
    constraint->SetDimensions(dimensions);
    constraint->SetForceWidth(true, 8.f);
    target->SetActive(true);
    source->GetRectTransform()->SetSizeDelta({200.f, 300.f});
    // 200 from the source plus the 8 extra. The height isn't forced, so it keeps its own 20
    // although the source is now 300 high.
    EXPECT_FLOAT_EQ(target->GetRectTransform()->SizeDelta().x, 208.f);
    EXPECT_FLOAT_EQ(target->GetRectTransform()->SizeDelta().y, 20.f);

    // A destroyed constraint no longer listens.
    Engine::Scene::DestroyImmediate(target);
    source->GetRectTransform()->SetSizeDelta({50.f, 50.f});
    // The listener count must be 0: a listener left behind would be called for a destroyed object
    // on the next resize.
    EXPECT_EQ(dimensions->OnChange.Count(), 0u);
}

}  // namespace

namespace {

class TextGroupTest : public LayoutComponentsTest {
protected:
    std::shared_ptr<Engine::UI::Text> AddLabel(const std::shared_ptr<GameObject>& parent,
                                               const std::string& text) {
        auto object = GameObject::CreateUI("Label", parent);
        object->GetRectTransform()->SetSizeDelta({300.f, 60.f});
        auto label = object->AddComponent<Engine::UI::Text>();
        // Each label may choose a size from 20 to 60 for a box 300 wide, so short texts would come
        // out larger than long ones if left to themselves.
        label->SetAutoSize(true, 20, 60);
        label->SetText(text);
        return label;
    }
};

TEST_F(TextGroupTest, LongestLabelSizesTheWholeGroupOnTheSameFrame) {
    auto root = GameObject::CreateUI("Buttons");
    // The tree stays inactive until the group has collected its labels, so it starts with the full
    // set.
    root->SetActive(false);
    auto play = AddLabel(root, "Play");
    auto long_ = AddLabel(root, "Continue the adventure");
    auto quit = AddLabel(root, "<b>Quit</b> now");
    auto group = root->AddComponent<Core::UI::TextGroup>();
    group->CollectChildComponents();
    root->SetActive(true);
    loop.Step(1.f / 60.f);

    // Without tags the labels have 4, 22 and 8 characters, so the second leads. It alone keeps
    // automatic sizing, and the others take over its font size.
    EXPECT_EQ(group->CurrentIndex(), 1);
    EXPECT_TRUE(long_->AutoSize());
    EXPECT_FALSE(play->AutoSize());
    EXPECT_FALSE(quit->AutoSize());
    const int size = play->FontSize();
    EXPECT_EQ(quit->FontSize(), size);
    EXPECT_GE(size, 20);
    EXPECT_LT(size, 60);
    // Tries the found size and the next one up: the first fits the 300 wide box, with half a unit
    // for rounding, and the second doesn't, so the size is the largest that fits.
    long_->SetFontSize(size);
    EXPECT_LE(long_->PreferredSize().x, 300.5f);
    long_->SetFontSize(size + 1);
    EXPECT_GT(long_->PreferredSize().x, 300.f);

    // Another label becomes the longest: it takes over and the old master stops sizing.
    quit->SetText("<b>Quit</b> and lose every reward");
    // The new text has 26 visible characters against 22, and a single frame must be enough for the
    // lead to change.
    loop.Step(1.f / 60.f);
    EXPECT_EQ(group->CurrentIndex(), 2);
    EXPECT_TRUE(quit->AutoSize());
    EXPECT_FALSE(long_->AutoSize());
}

TEST(TextGroupMeasureTest, CountsByPattern) {
    using Core::UI::ResizePattern;
    using Core::UI::TextGroup;
    EXPECT_EQ(TextGroup::Measure("<b>Hi</b>", ResizePattern::IgnoreRichText), 2);
    // The same text with its tags counted: 3 + 2 + 4 = 9.
    EXPECT_EQ(TextGroup::Measure("<b>Hi</b>", ResizePattern::AllCharacters), 9);
    // Six letters, though each takes two bytes in UTF-8: characters are counted, not bytes.
    EXPECT_EQ(TextGroup::Measure("Привет", ResizePattern::AllCharacters), 6);
    // A "<" that no ">" closes is not a tag, so all five characters count.
    EXPECT_EQ(TextGroup::Measure("a < b", ResizePattern::IgnoreRichText), 5);
    // A value outside the known patterns is an error and doesn't fall back to one of them.
    EXPECT_THROW(TextGroup::Measure("x", static_cast<ResizePattern>(7)), std::out_of_range);
}

}  // namespace
