/*
 * Builds a context menu on a 1000 x 800 KitPage panel and checks its entries, its placement and
 * how presses dismiss it. Entries come from a ContextMenuSettings passed to Show, or straight from
 * AddLabel and AddMenuItem on the window. The tests then read the element tree or the world
 * bounds, and clicks go through the panel's picking, so the menu has to be shown before an entry
 * can be pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/UISolution/ContextMenuWindow.h"
#include "KitPage.h"

using namespace Core::UISolution;
using namespace Engine::UI::Elements;
using Engine::Scene::Vec2;

TEST(ContextMenuTest, EnabledEntriesBecomeElementsInOrder) {
    KitPage page;
    ContextMenuWindow menu(page.panel.Root());
    ContextMenuSettings built;
    built.AddMenuItem("Cell 3;4");
    built.AddSeparator();
    built.AddMenuItem("Remove", [] {}, {"button-danger"});
    menu.Show(built);
    auto& box = menu.InnerContainer();
    ASSERT_EQ(box.ChildCount(), 3);
    // An entry added without a callback becomes a Label that is not also a Button.
    EXPECT_NE(std::dynamic_pointer_cast<Label>(box.ChildAt(0)), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Button>(box.ChildAt(0)), nullptr);
    EXPECT_TRUE(box.ChildAt(0)->ClassListContains("text-align-left"));
    EXPECT_TRUE(box.ChildAt(1)->ClassListContains("separator"));
    EXPECT_EQ(box.ChildAt(2)->ClassList(), (std::vector<std::string>{"text-align-left", "button-danger"}));
    EXPECT_EQ(box.Name(), "body");
    EXPECT_TRUE(menu.IsShown());

    ContextMenuSettings disabled;
    disabled.AddMenuItem("Off", [] {});
    // MenuItems() gives const access, hence the cast. Showing these settings replaces the three
    // earlier elements, and the only entry is off, so the box ends up empty.
    const_cast<ContextMenuItemData&>(disabled.MenuItems()[0]).Enabled = false;
    menu.Show(disabled);
    EXPECT_EQ(box.ChildCount(), 0);
}

TEST(ContextMenuTest, AMenuNearTheCornerIsPushedInside) {
    KitPage page;
    ContextMenuWindow menu(page.panel.Root());
    ContextMenuSettings settings;
    settings.AddMenuItem("Goals", [] {});
    // Only 10 px remain to the right and below, so the menu has to move left and up until its far
    // corner sits at (1000, 800).
    settings.SetPosition(Vec2{990.f, 790.f});
    menu.Show(settings);
    auto box = menu.MenuRoot().WorldBound();
    EXPECT_FLOAT_EQ(box.XMax(), 1000.f);
    EXPECT_FLOAT_EQ(box.YMax(), 800.f);
    // LastPosition holds the corrected place, not the requested (990, 790).
    EXPECT_EQ(menu.LastPosition, box.Position());
    menu.Show(Vec2{10.f, 20.f});
    EXPECT_EQ(menu.MenuRoot().WorldBound().Position(), (Vec2{10.f, 20.f}));
    EXPECT_EQ(page.panel.Root()->IndexOf(&menu.Overlay()), page.panel.Root()->ChildCount() - 1);
}

TEST(ContextMenuTest, APressOutsideClosesTheMenuAndReachesNothingBeneath) {
    KitPage page;
    int beneathClicks = 0;
    auto beneath = Make<Button>("Board", [&] { ++beneathClicks; });
    beneath->Style().height = Length::Px(800.f);
    page.panel.Root()->Add(beneath);
    ContextMenuWindow menu(page.panel.Root());
    auto title = menu.AddLabel("Cell");
    menu.Show(Vec2{100.f, 100.f});
    page.Click(*title);
    EXPECT_TRUE(menu.IsShown());
    // The first press outside is used up by closing the menu; only the second one reaches the
    // board.
    page.Click(Vec2{900.f, 700.f});
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(beneathClicks, 0);
    page.Click(Vec2{900.f, 700.f});
    EXPECT_EQ(beneathClicks, 1);
}

TEST(ContextMenuTest, AnEntryHidesTheMenuThenRunsItsCallback) {
    KitPage page;
    ContextMenuWindow menu(page.panel.Root());
    std::vector<std::string> seen;
    auto entry = menu.AddMenuItem("Open goals", [&] {
        // Hiding has to come before the callback: if it came after, the Show on the next line
        // would be undone.
        seen.push_back(menu.IsShown() ? "shown" : "hidden");
        menu.Show(Vec2{0.f, 0.f});  // a callback may show it again
    });
    auto plain = menu.AddMenuItem("Close only", {});
    EXPECT_TRUE(plain->ClassListContains("button-secondary"));
    menu.Show(Vec2{100.f, 100.f});
    page.Click(*entry);
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden"}));
    EXPECT_TRUE(menu.IsShown());
    page.Click(*plain);
    EXPECT_FALSE(menu.IsShown());
}

TEST(ContextMenuTest, SettingsPlaceByAnElementsCorner) {
    KitPage page;
    auto anchor = Make<VisualElement>();
    anchor->Style().position = Position::Absolute;
    anchor->Style().left = Length::Px(40.f);
    anchor->Style().top = Length::Px(60.f);
    page.panel.Root()->Add(anchor);
    ContextMenuSettings settings;
    settings.SetPosition(anchor.get());
    EXPECT_EQ(settings.Position, (Vec2{40.f, 60.f}));
    // A null element resets the position to the origin instead of keeping (40, 60).
    settings.SetPosition(nullptr);
    EXPECT_EQ(settings.Position, (Vec2{0.f, 0.f}));
}
