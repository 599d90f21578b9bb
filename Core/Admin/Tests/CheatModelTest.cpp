/*
 * Checks the cheat controls and lists on their own, without a panel: handlers are plain lambdas
 * and change callbacks only count. Execute passes a value to a control's handler and the control
 * keeps the answer, while the setters change a value directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Core/Admin/Text.h"

namespace Core::Admin {
namespace {

TEST(CheatModelTest, ListsSortByHigherPriorityThenOrdinalHeader) {
    std::vector<CheatList> lists{
        {"b", {}, 5}, {"Time", {}, 10}, {"a", {}, 5}, {"B", {}, 5}, {"Profile", {}, 10}};
    // Priority 10 comes first, "Profile" before "Time"; the three lists of priority 5 follow by
    // character code, where 'B' (66) is below 'a' (97).
    std::sort(lists.begin(), lists.end());
    std::vector<std::string> headers;
    for (auto& list : lists) headers.push_back(list.Header());
    // Ordinal: uppercase before lowercase.
    EXPECT_EQ(headers, (std::vector<std::string>{"Profile", "Time", "B", "a", "b"}));
    // Equal priority and equal header compare as 0, which is what a strict ordering for std::sort
    // needs.
    EXPECT_EQ(CheatList("x", {}, 3).CompareTo(CheatList("x", {}, 3)), 0);
}

TEST(CheatModelTest, ChangeCallbacksFireOnlyForDifferentValues) {
    int calls = 0;
    auto count = [&] { ++calls; };

    Text text("a");
    text.OnValueChange = count;
    text.SetValue("a");
    text.SetValue("b");

    Button button("Go", [] { return CheatAction::Hide; });
    button.OnLabelChange = count;
    button.OnTitleChange = count;
    button.SetLabel("Go");
    button.SetTitle("");  // the default title
    button.SetTitle("Title");

    IncrementFloat stepper(1.5f, [](float v) { return v; });
    stepper.OnValueChange = count;
    stepper.SetValue(1.5f);
    EXPECT_EQ(stepper.Execute(2.5f), CheatAction::None);

    // Six setter calls and one Execute, but three changes: "a" to "b", the new title, and 1.5 to
    // 2.5. The others repeat the present value.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(text.Value(), "b");
    // Exact comparison is fine, as 1.5 and 2.5 have exact float forms.
    EXPECT_EQ(stepper.Value(), 2.5f);
    EXPECT_EQ(button.Execute({}), CheatAction::Hide);
}

TEST(CheatModelTest, ControlsKeepWhatTheirHandlersAnswer) {
    Checkbox box("Sound", false, [](bool wanted) { return !wanted; });  // refuses every change
    box.Execute(true);
    EXPECT_FALSE(box.Value());

    IncrementInt level(3, [](int v) { return std::clamp(v, 0, 10); }, {1, 10});
    // The stepper's handler answers only a value, so what Execute returns comes from this field.
    level.Action = CheatAction::Quit;
    EXPECT_EQ(level.Execute(42), CheatAction::Quit);
    // 42 is clamped to 10 by the handler, and the control keeps the 10.
    EXPECT_EQ(level.Value(), 10);

    Input input("", [](std::string text) { return std::make_pair(CheatAction::Hide, "Loading " + text); });
    EXPECT_EQ(input.Execute(std::string("42")), CheatAction::Hide);
    EXPECT_EQ(input.Value(), "Loading 42");
    // The argument is a variant, and an int in it is refused instead of being turned into text.
    EXPECT_THROW(input.Execute(42), std::bad_variant_access);

    EXPECT_EQ(GroupH({}).Template(), "GroupH");
    EXPECT_EQ(GroupV({}).Template(), "GroupV");
}

TEST(CheatModelTest, DropdownPicksByIndexAndFallsBackWhenItsValueGoes) {
    int updates = 0;
    Dropdown dropdown("b", {"a", "b", "c"}, [](std::string option) { return option + "!"; });
    dropdown.Updated = [&] { ++updates; };

    dropdown.Execute(2);
    // Index 2 picks "c" and the handler answers "c!", which is kept although it is not one of the
    // options.
    EXPECT_EQ(dropdown.Value(), "c!");
    // Three options make 0 to 2 the valid indexes; both ends are tried.
    EXPECT_THROW(dropdown.Execute(3), std::out_of_range);
    EXPECT_THROW(dropdown.Execute(-1), std::out_of_range);

    // Taken although the options are still a, b and c; the value is matched against the options
    // when they are updated.
    dropdown.SetValue("y");
    dropdown.UpdateOptions({"x", "y"});
    EXPECT_EQ(dropdown.Value(), "y");  // still offered
    dropdown.UpdateOptions({"p", "q"});
    // "y" is no longer offered, so the first new option takes its place.
    EXPECT_EQ(dropdown.Value(), "p");
    dropdown.UpdateOptions({});
    EXPECT_EQ(dropdown.Value(), "");
    // One for each UpdateOptions call, even the one that kept the value; Execute and SetValue add
    // none.
    EXPECT_EQ(updates, 3);
}

TEST(CheatModelTest, ContainersAndGroupsReportUpdates) {
    Container container;
    int updated = 0;
    container.Updated = [&] { ++updated; };
    container.Update({std::make_shared<Text>("one"), std::make_shared<Text>("two")});
    EXPECT_EQ(container.Cheats().size(), 2u);
    EXPECT_EQ(updated, 1);

    GroupV group({std::make_shared<Text>("row")});
    int heard = 0;
    // Unlike the container's single Updated function, this takes several listeners, and one Update
    // reaches both.
    group.OnUpdated.Add([&] { ++heard; });
    group.OnUpdated.Add([&] { ++heard; });
    group.Update();
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace Core::Admin
