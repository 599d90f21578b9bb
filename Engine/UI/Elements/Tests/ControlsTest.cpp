/*
 * Drives the controls through a real Panel: pointer presses, wheel steps, keys and typed text go
 * in at the panel, and the tests read back values, change events and laid-out rectangles. Page
 * owns the panel and stacks the added controls from the top, so that a click can be aimed at an
 * element's centre. Changes records the change events of one element in order, as pairs of old and
 * new value. Bounds are read straight after a change, while the list tests run Layout before they
 * first ask for rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/Panel.h"

using namespace Engine::UI::Elements;
using Engine::Input::Key;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;

namespace {

// The panel is 1000 x 1000 and an added element is 60 high unless told otherwise. Two fields thus
// cover y 0 to 120, and a point such as (500, 900) meets only the root.
struct Page {
    Panel panel;
    Page() { panel.SetSize({1000.f, 1000.f}); }
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> element, float height = 60.f) {
        element->Style().height = Length::Px(height);
        panel.Root()->Add(element);
        return element;
    }
    // The bound is read at the moment of the click, so an element that has moved since is still
    // hit at its present centre.
    void Click(const VisualElement& e) { Click(e.WorldBound().Center()); }
    void Click(Vec2 at) {
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
    void Type(const std::u32string& text) { panel.TextInput(text); }
};

// The callback keeps a pointer to this recorder and is not unregistered, so the recorder must stay
// in place and outlive the last change event of its element.
template <class T>
struct Changes {
    std::vector<std::pair<T, T>> seen;
    explicit Changes(VisualElement& e) {
        e.RegisterCallback<ChangeEvent<T>>(
            [this](ChangeEvent<T>& c) { seen.emplace_back(c.previousValue, c.newValue); });
    }
};

}  // namespace

TEST(ControlsTest, AChangeIsRaisedOnceForADifferentValueAndNeverWithoutNotify) {
    Page p;
    auto field = p.Add(Make<IntegerField>("Count"));
    Changes<int> changes(*field);
    field->SetValue(0);  // its value already
    field->SetValue(7);
    // Value and shown text both go to 9 with no event, so the recorder still holds the one pair
    // (0, 7).
    field->SetValueWithoutNotify(9);
    EXPECT_EQ(field->Value(), 9);
    EXPECT_EQ(field->EditText(), "9");
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0], (std::pair<int, int>{0, 7}));

    auto toggle = p.Add(Make<Toggle>("On"));
    Changes<bool> toggled(*toggle);
    p.Click(*toggle);
    p.Click(*toggle);
    EXPECT_EQ(toggled.seen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

TEST(ControlsTest, NumberFieldsTakeTheirKindsCharactersUpToTheMaximumLength) {
    Page p;
    auto field = p.Add(Make<IntegerField>());
    // The limit is below the 1200 digits typed further down, so the cut at 1000 can be seen.
    field->SetMaxLength(1000);
    p.Click(*field);
    ASSERT_TRUE(p.panel.FocusedTextField());
    // The letter is dropped by itself: the digits before it stay and read as 12.
    p.Type(U"12a");
    EXPECT_EQ(field->Value(), 12);
    EXPECT_EQ(field->EditText(), "12");
    // Back to 0 without an event, so that the value read after the overlong text can be told from
    // the earlier 12.
    field->SetValueWithoutNotify(0);
    p.Type(std::u32string(1200, U'1'));
    EXPECT_EQ(field->EditText().size(), 1000u);
    // A thousand digits read as no int: the value stays.
    EXPECT_EQ(field->Value(), 0);

    struct Case {
        const char* name;
        std::u32string typed;
        float expected;
    };
    // The minus sign, the point and the e are kept as parts of a float. Of "3x.2" only the x goes,
    // which leaves 3.2.
    const Case floats[] = {
        {"decimal", U"-1.5", -1.5f}, {"exponent", U"2e3", 2000.f}, {"letters dropped", U"3x.2", 3.2f}};
    for (const auto& c : floats) {
        // Each case types into a field of its own; the click takes the focus over from the field
        // of the case before.
        auto f = p.Add(Make<FloatField>());
        p.Click(*f);
        p.Type(c.typed);
        EXPECT_FLOAT_EQ(f->Value(), c.expected) << c.name;
    }
}

TEST(ControlsTest, TypedTextAndKeysGoOnlyToTheFocusedFieldAndEscapeBlursIt) {
    Page p;
    auto a = p.Add(Make<TextField>("A"));
    auto b = p.Add(Make<TextField>("B"));
    // With no field focused TextInput returns false, and the text is not saved up for the field
    // focused next.
    EXPECT_FALSE(p.panel.TextInput(U"lost"));
    p.Click(*a);
    p.Type(U"hello");
    // From "hello", Home and Delete take the h, and End and Backspace the o. LeftArrow then steps
    // in front of the last l, where the L goes in: "ell" becomes "elLl".
    p.panel.KeyDown(Key::Home);
    p.panel.KeyDown(Key::Delete);
    p.panel.KeyDown(Key::End);
    p.panel.KeyDown(Key::Backspace);
    p.panel.KeyDown(Key::LeftArrow);
    p.Type(U"L");
    EXPECT_EQ(a->Value(), "elLl");
    EXPECT_EQ(b->Value(), "");
    EXPECT_TRUE(a->HasFocus());
    // KeyDown returns true for the Escape that ends the editing. What was typed so far stays in
    // the field.
    EXPECT_TRUE(p.panel.KeyDown(Key::Escape));
    EXPECT_FALSE(p.panel.FocusedTextField());
    EXPECT_FALSE(a->HasFocus());
    p.Type(U"x");
    EXPECT_EQ(a->Value(), "elLl");
    // A press elsewhere blurs too.
    p.Click(*b);
    EXPECT_TRUE(b->HasFocus());
    p.Click(Vec2{500.f, 900.f});
    EXPECT_FALSE(p.panel.FocusedTextField());
}

TEST(ControlsTest, ADisabledButtonIgnoresAClick) {
    Page p;
    int clicks = 0;
    auto button = p.Add(Make<Button>("Go", [&] { ++clicks; }));
    p.Click(*button);
    button->SetEnabled(false);
    p.Click(*button);
    // Enabled again first, so that the last press is refused for its button and not for the
    // disabled state.
    button->SetEnabled(true);
    // The secondary button clicks but does not press a button.
    p.panel.PointerDown(0, 1, button->WorldBound().Center());
    p.panel.PointerUp(0, 1, button->WorldBound().Center());
    EXPECT_EQ(clicks, 1);
}

TEST(ControlsTest, ADropdownOpensAboveThePanelAndReportsItsChoiceAtOnce) {
    Page p;
    auto dropdown = p.Add(Make<DropdownField>("Kind", std::vector<std::string>{"Bot", "Cell", "Wall"}, 0));
    auto below = p.Add(Make<Button>("Below"));
    std::vector<std::string> seen;
    // The index is read inside the callback: "Wall@2" shows that it already fits the new value
    // when listeners run.
    dropdown->OnValueChanged(
        [&](const std::string& v) { seen.push_back(v + "@" + std::to_string(dropdown->Index())); });
    p.Click(*dropdown);
    ASSERT_TRUE(dropdown->IsOpen());
    auto list = dropdown->List();
    // The list starts at the lower edge of the input, with half a pixel of tolerance.
    EXPECT_GE(list->WorldBound().y, dropdown->Input().WorldBound().YMax() - 0.5f);
    // The list lies over the button below and takes the press.
    auto third = list->ChildAt(2);
    EXPECT_EQ(p.panel.Pick(third->WorldBound().Center()), third.get());
    p.Click(*third);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(seen, (std::vector<std::string>{"Wall@2"}));
    // A press outside closes it and goes no further.
    int clicks = 0;
    below->AddClicked([&] { ++clicks; });
    p.Click(*dropdown);
    p.Click(Vec2{900.f, 900.f});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(clicks, 0);

    // Without choices nothing can be selected: the index falls from 2 to -1, the same as in a
    // field made without any.
    dropdown->SetChoices({});
    EXPECT_EQ(dropdown->Index(), -1);
    EXPECT_EQ(dropdown->Value(), "");
    auto empty = Make<DropdownField>();
    EXPECT_EQ(empty->Index(), -1);
}

TEST(ControlsTest, ListViewWithFixedHeightsMakesOnlyTheRowsInView) {
    Page p;
    auto list = p.Add(Make<ListView>(), 800.f);
    list->SetMakeItem([] { return Make<Label>(); });
    int binds = 0;
    list->SetBindItem([&](VisualElement& row, int i) {
        ++binds;
        static_cast<Label&>(row).SetText("Row " + std::to_string(i));
    });
    list->SetItemCount(1000);
    list->SetFixedItemHeight(80.f);
    p.panel.Layout();
    // 10 rows in 800 px, plus the margin below.
    EXPECT_EQ(list->RowCount(), 10 + ListView::RowMargin);
    // The content is as tall as all the items, 1000 x 80, though few rows exist, so the scroller
    // covers the whole list.
    EXPECT_EQ(list->GetScrollView().ContentSize().y, 80000.f);
    EXPECT_EQ(list->GetScrollView().VerticalScroller().HighValue(), 80000.f - 800.f);
    // The wheel moves the scroller, and the rows follow.
    p.panel.Wheel({100.f, 100.f}, {0.f, 10.f});
    EXPECT_FLOAT_EQ(list->GetScrollView().VerticalScroller().Value(), 10.f * ScrollView::WheelStep);
    // The rows are looked up after another layout pass at the new offset. Item 0 is then above the
    // view by more than the margin and has no row.
    p.panel.Layout();
    EXPECT_EQ(list->RowOf(0), nullptr);
    ASSERT_NE(list->RowOf(7), nullptr);
    // Item 7 starts at 560 in the content. Scrolled by 600 it lies at -40, with its lower half
    // still in view.
    EXPECT_FLOAT_EQ(list->RowOf(7)->WorldBound().y, 7.f * 80.f - 600.f);
    // An offset that is no multiple of 80 shows parts of 11 rows, hence the 10 + 1. Away from the
    // top there can be a margin on both sides.
    EXPECT_LE(list->RowCount(), 10 + 1 + 2 * ListView::RowMargin);
    // The made label is the first child of the row, not the row itself.
    EXPECT_EQ(static_cast<Label&>(*list->RowOf(7)->ChildAt(0)).Text(), "Row 7");
}

TEST(ControlsTest, ListViewSelectionIsReportedInTheOrderOfChoosing) {
    Page p;
    auto list = p.Add(Make<ListView>(), 800.f);
    list->SetMakeItem([] { return Make<Label>(); });
    list->SetItemCount(20);
    list->SetSelectionType(SelectionType::Multiple);
    std::vector<std::vector<int>> reports;
    list->AddSelectionChanged([&](const std::vector<int>& s) { reports.push_back(s); });
    p.panel.Layout();
    // In Multiple mode a click toggles its row: 5, then 5 2, then 5 2 8. The second click on 2
    // takes it out and leaves 5 8.
    for (int i : {5, 2, 8, 2}) p.Click(*list->RowOf(i));
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{5, 8}));
    EXPECT_EQ(reports.front(), (std::vector<int>{5}));
    EXPECT_EQ(reports[2], (std::vector<int>{5, 2, 8}));
    // Going to Single cuts the selection 5 8 down to 8, and the next click replaces it instead of
    // adding to it.
    list->SetSelectionType(SelectionType::Single);
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{8}));
    p.Click(*list->RowOf(3));
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{3}));
    // Dynamic heights: every row is made and laid out in the flow.
    list->SetVirtualizationMethod(CollectionVirtualizationMethod::DynamicHeight);
    p.panel.Layout();
    EXPECT_EQ(list->RowCount(), 20);
    EXPECT_GT(list->RowOf(1)->WorldBound().y, list->RowOf(0)->WorldBound().y);
}

TEST(ControlsTest, AScrollViewClipsItsContentAndScrollsByWheelAndScroller) {
    Page p;
    auto view = p.Add(Make<ScrollView>(), 300.f);
    std::vector<std::shared_ptr<VisualElement>> blocks;
    for (int i = 0; i < 10; ++i) {
        auto block = Make<Button>("Block " + std::to_string(i));
        block->Style().height = Length::Px(100.f);
        view->Add(block);
        blocks.push_back(block);
    }
    p.panel.Layout();
    EXPECT_FLOAT_EQ(view->ContentSize().y, 1000.f);
    // The range ends where the last block meets the lower edge of the view: 1000 - 300.
    EXPECT_FLOAT_EQ(view->VerticalScroller().HighValue(), 700.f);
    // Outside the view a block is not hit, even where it is laid out.
    EXPECT_EQ(p.panel.Pick(blocks[5]->WorldBound().Center()), nullptr);
    // The content follows the scroller without a call to Layout: block 5 moves from 500 to 500 -
    // 450 = 50 and can be picked again.
    view->VerticalScroller().SetValue(450.f);
    EXPECT_FLOAT_EQ(blocks[5]->WorldBound().y, 50.f);
    EXPECT_EQ(p.panel.Pick(blocks[5]->WorldBound().Center()), blocks[5].get());
    // This much wheel would go past the end, so the offset is held at its maximum of 700.
    p.panel.Wheel({100.f, 100.f}, {0.f, 100.f});
    EXPECT_FLOAT_EQ(view->ScrollOffset().y, 700.f);
    // A hidden scroller gives up its width, and the viewport gets the full 1000.
    view->SetVerticalScrollerVisibility(ScrollerVisibility::Hidden);
    EXPECT_FLOAT_EQ(view->VerticalScroller().WorldBound().width, 0.f);
    EXPECT_FLOAT_EQ(view->Viewport().WorldBound().width, 1000.f);
}

TEST(ControlsTest, ASliderFollowsItsCapturedPointerAndPagesWithAPageSize) {
    Page p;
    auto slider = p.Add(Make<Slider>("", 0.f, 100.f));
    Rect track = slider->Input().WorldBound();
    // A quarter along a track from 0 to 100 is 25, and the press alone sets it, before any move.
    p.panel.PointerDown(0, 0, {track.x + track.width * 0.25f, track.Center().y});
    EXPECT_NEAR(slider->Value(), 25.f, 0.01f);
    p.panel.PointerMove(0, {track.x + track.width * 2.f, 900.f});  // far outside: still its
    // Twice the track's width would read as 200; the value is held at the high end.
    EXPECT_FLOAT_EQ(slider->Value(), 100.f);
    // This release is outside the slider as well, yet it reaches it and frees the pointer.
    p.panel.PointerUp(0, 0, {track.x, 900.f});
    EXPECT_FALSE(slider->HasPointerCapture(0));
    auto paged = p.Add(Make<SliderInt>("", 0, 10));
    // With a page size a press moves the value one page towards the pointer, not straight to it:
    // two clicks near the right end give 3, then 6.
    paged->SetPageSize(3.f);
    Rect t2 = paged->Input().WorldBound();
    p.Click(Vec2{t2.XMax() - 1.f, t2.Center().y});
    p.Click(Vec2{t2.XMax() - 1.f, t2.Center().y});
    EXPECT_EQ(paged->Value(), 6);
    // Values set from code are held to the range too: 42 becomes 10.
    paged->SetValue(42);
    EXPECT_EQ(paged->Value(), 10);
}

TEST(ControlsTest, VectorFieldsRaiseOneChangeOfTheWholeValue) {
    Page p;
    auto field = p.Add(Make<Vector2IntField>("Size"));
    Changes<Engine::Scene::Vec2Int> changes(*field);
    std::vector<int> partChanges;
    // Listens at the root for int changes of the single components. None may arrive, as the field
    // reports only the change of its whole value.
    p.panel.Root()->RegisterCallback<ChangeEvent<int>>(
        [&](ChangeEvent<int>& e) { partChanges.push_back(e.newValue); });
    p.Click(field->Component(1));
    p.Type(U"4");
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].second, (Engine::Scene::Vec2Int{0, 4}));
    EXPECT_TRUE(partChanges.empty());
    // The whole value is handed down to the components, so the first one reads 7.
    field->SetValueWithoutNotify({7, 8});
    EXPECT_EQ(static_cast<IntegerField&>(field->Component(0)).Value(), 7);
    auto rect = Make<RectField>();
    EXPECT_EQ(rect->ComponentCount(), 4);
    EXPECT_EQ(Make<Vector3Field>()->ComponentCount(), 3);
    EXPECT_EQ(Make<Vector4Field>()->ComponentCount(), 4);
}

TEST(ControlsTest, RadioButtonsBesideEachOtherTurnEachOtherOff) {
    Page p;
    auto a = p.Add(Make<RadioButton>("A"));
    auto b = p.Add(Make<RadioButton>("B"));
    p.Click(*a);
    // No group is set up by hand: being children of the same parent is enough for b to clear a.
    p.Click(*b);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(b->Checked());
}
