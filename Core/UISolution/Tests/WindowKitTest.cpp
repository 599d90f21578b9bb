/*
 * Exercises the helpers that build controls, set styles and add behaviour to elements, on a bare
 * 1000 x 1000 panel. The control tests share one pattern: callbacks append to a list, which has to
 * stay empty after creation and then gain only the entries that later changes cause. The remaining
 * tests read classes, visibility, child order or scroll position straight from the elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/UISolution/Icons.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Engine/UI/Elements/Panel.h"

using namespace Core::UISolution;
using namespace Engine::UI::Elements;
namespace Ext = Core::UISolution::VisualElementExtension;
using Engine::Scene::Vec2Int;

namespace {

struct Page {
    Panel panel;
    // Bound to the panel's root, so it has to stay declared after the panel.
    VisualElement& root = *panel.Root();
    Page() { panel.SetSize({1000.f, 1000.f}); }
};

// The declaration order differs from the order of the values, so a list sorted by value (Cell 1,
// Bot 2, Wall 3) can be told from an unsorted one.
enum class Kind { Wall = 3, Cell = 1, Bot = 2 };

}  // namespace

TEST(WindowKitTest, ValueControlsStartOnTheirValueWithoutANotice) {
    Page p;
    std::vector<std::string> heard;
    auto toggle = Ext::Add(p.root, "On", true, [&](bool v) { heard.push_back(v ? "on" : "off"); });
    auto number = Ext::Add(p.root, "Count", 7, [&](int v) { heard.push_back(std::to_string(v)); });
    auto real = Ext::Add(p.root, "Speed", 1.5f, [&](float) { heard.push_back("float"); });
    // 1 << 40 doesn't fit in 32 bits, so a field that narrowed the value would fail the check
    // below.
    auto big = Ext::Add(p.root, "Id", std::int64_t{1} << 40, [&](std::int64_t) { heard.push_back("long"); });
    auto vec = Ext::Add(p.root, "Size", Vec2Int{3, 4}, [&](Vec2Int) { heard.push_back("vec"); });
    auto slider = Ext::Add(p.root, "Volume", 0.25f, 0.f, 1.f, [&](float) { heard.push_back("slider"); });
    auto text = Ext::Add(p.root, "Name", "level", [&](const std::string& v) { heard.push_back(v); });
    // Seven controls were given a starting value and a callback, and none of them reported it.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(number->Value(), 7);
    EXPECT_EQ(big->Value(), std::int64_t{1} << 40);
    EXPECT_EQ(vec->Value(), (Vec2Int{3, 4}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(slider->Direction(), SliderDirection::Horizontal);
    EXPECT_EQ(text->Value(), "level");
    EXPECT_EQ(p.root.ChildCount(), 7);
    for (int length : {number->MaxLength(), real->MaxLength(), big->MaxLength()}) EXPECT_EQ(length, 1000);
    number->SetValue(8);
    text->SetValue("renamed");
    EXPECT_EQ(heard, (std::vector<std::string>{"8", "renamed"}));
}

TEST(WindowKitTest, TheTextFieldReportsOnlyAChangeToItsCurrentValue) {
    Page p;
    std::vector<std::string> heard;
    auto text = Ext::Add(p.root, "", "a", [&](const std::string& v) { heard.push_back(v); });
    // A stale change sent by hand (the value is no longer the new one) is not reported.
    ChangeEvent<std::string> stale;
    stale.previousValue = "a";
    stale.newValue = "zzz";
    // The field still holds "a" while the event claims "zzz", so the callback is skipped.
    // SetValue("b") changes both and is reported.
    text->SendEvent(stale);
    text->SetValue("b");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST(WindowKitTest, DropdownsStartOnTheirCurrentChoice) {
    Page p;
    std::vector<std::string> heard;
    auto record = [&](int index, const std::string& text) { heard.push_back(std::to_string(index) + text); };
    EXPECT_EQ(Ext::Add(p.root, "L", "b", {"a", "b"}, record)->Index(), 1);
    // A current value that is not among the options falls back to the first one.
    EXPECT_EQ(Ext::Add(p.root, "L", "missing", {"a", "b"}, record)->Index(), 0);
    EXPECT_EQ(Ext::Add(p.root, {"x", "y"}, record)->Value(), "x");
    // Without options there is nothing to select, hence -1.
    EXPECT_EQ(Ext::AddDropdown(p.root)->Index(), -1);
    EXPECT_TRUE(heard.empty());

    std::vector<std::pair<int, Kind>> chosen;
    auto kinds = Ext::AddEnum<Kind>(p.root, "Kind", Kind::Bot,
                                    {{"Wall", Kind::Wall}, {"Cell", Kind::Cell}, {"Bot", Kind::Bot}},
                                    [&](int i, Kind k) { chosen.emplace_back(i, k); });
    EXPECT_EQ(kinds->Choices(), (std::vector<std::string>{"Cell", "Bot", "Wall"}));
    EXPECT_EQ(kinds->Index(), 1);
    kinds->SetIndex(2);
    ASSERT_EQ(chosen.size(), 1u);
    // The callback gets the position in the sorted list together with the enum value: index 2 is
    // Wall, whose own value is 3.
    EXPECT_EQ(chosen[0].first, 2);
    EXPECT_EQ(chosen[0].second, Kind::Wall);
}

TEST(WindowKitTest, RangeValidationClampsBeforeTheFieldsOtherCallbacks) {
    Page p;
    std::vector<Vec2Int> heard;
    auto field = Ext::Add(p.root, "Size", Vec2Int{10, 10}, [&](Vec2Int v) { heard.push_back(v); });
    Ext::SetRangeValidation(*field, {0, 0}, {100, 100});
    field->SetValue({-5, 200});
    EXPECT_EQ(field->Value(), (Vec2Int{0, 100}));
    // The raw (-5, 200) never reaches the callback; one call arrives, with the clamped pair.
    EXPECT_EQ(heard, (std::vector<Vec2Int>{{0, 100}}));
    field->SetValue({50, 60});
    EXPECT_EQ(heard.back(), (Vec2Int{50, 60}));
}

TEST(WindowKitTest, StyleShortcutsAndVisibility) {
    Page p;
    auto e = Ext::AddEmpty(p.root, "box");
    VisualStyleExtension::SetVisibleByClass(*e, false);
    VisualStyleExtension::SetVisibleByClass(*e, false);
    // Hiding twice adds the class once, so a single show is enough to remove it.
    EXPECT_EQ(std::count(e->ClassList().begin(), e->ClassList().end(), VisualStyleExtension::HIDE_CLASS), 1);
    VisualStyleExtension::SetVisibleByClass(*e, true);
    EXPECT_FALSE(e->ClassListContains(VisualStyleExtension::HIDE_CLASS));
    Ext::SetVisible(*e, false);
    EXPECT_FALSE(e->Visible());

    auto button = VisualStyleExtension::AddDefButton(p.root, "Save", [] {});
    EXPECT_TRUE(button->ClassListContains("button-secondary"));
    VisualStyleExtension::SetIcon(*button, "");
    // An empty icon name leaves the text alone, whereas a real icon clears it.
    EXPECT_EQ(button->Text(), "Save");
    VisualStyleExtension::SetIcon(*button, Icons::SAVE);
    EXPECT_EQ(button->Text(), "");
    EXPECT_TRUE(button->ClassListContains("save-icon"));

    Ext::AddSeparator(p.root);
    EXPECT_TRUE(p.root.ChildAt(p.root.ChildCount() - 1)->ClassListContains("separator"));
    // The same element comes back, which allows calls to be chained.
    EXPECT_EQ(&Ext::AddToClassList(*e, {"a", "b"}), e.get());
    EXPECT_TRUE(e->ClassListContains("b"));
    EXPECT_EQ(Ext::InsertEmpty(p.root, 0, "first")->Name(), "first");
    EXPECT_EQ(p.root.ChildAt(0)->Name(), "first");
}

TEST(WindowKitTest, TheListViewWheelFixScrollsByTheDeltaAndStopsTheEvent) {
    Page p;
    auto list = Make<ListView>();
    list->Style().height = Length::Px(400.f);
    list->SetItemCount(100);
    p.root.Add(list);
    Ext::FixListViewScrollingBug(*list);
    bool reachedRoot = false;
    p.root.RegisterCallback<WheelEvent>([&](WheelEvent&) { reachedRoot = true; });
    // Layout runs before the wheel event so that the 400 px list and its 100 items are measured
    // when the scroller moves.
    p.panel.Layout();
    WheelEvent wheel;
    wheel.wheelDelta = {0.f, -0.05f};
    list->SendEvent(wheel);
    // -0.05 * -10000 = 500, added to a scroller that starts at 0.
    EXPECT_FLOAT_EQ(list->GetScrollView().VerticalScroller().Value(), 500.f);
    EXPECT_TRUE(wheel.IsPropagationStopped());
    EXPECT_FALSE(reachedRoot);
}
