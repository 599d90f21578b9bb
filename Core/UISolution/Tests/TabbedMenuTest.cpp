/*
 * Follows a TabbedMenu from adding tabs to switching between them by click. Tabs are added first
 * and RegisterTabCallbacks is called once afterwards; until then no tab is selected. Selection is
 * read from the style classes, since no style sheet is loaded.
 */
#include <gtest/gtest.h>

#include "Core/UISolution/TabbedMenu.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/Panel.h"

using namespace Core::UISolution;
using namespace Engine::UI::Elements;

TEST(TabbedMenuTest, TabsAreNamedAfterTheirTextAndSwitchTheirContents) {
    Panel panel;
    panel.SetSize({1000.f, 1000.f});
    auto root = Make<VisualElement>("menu");
    panel.Root()->Add(root);
    TabbedMenu menu(root);
    EXPECT_TRUE(root->ChildAt(0)->ClassListContains("tabs"));
    EXPECT_TRUE(root->ChildAt(1)->ClassListContains("tab-content"));
    auto levels = Make<VisualElement>(), tabs = Make<VisualElement>();
    for (auto* e : {levels.get(), tabs.get()}) e->Style().height = Length::Px(100.f);
    menu.AddTab("Levels", levels);
    menu.AddTab("Tabs", tabs);
    auto levelsTab = root->Q("LevelsTab"), tabsTab = root->Q("TabsTab");
    ASSERT_NE(levelsTab, nullptr);
    ASSERT_NE(tabsTab, nullptr);
    EXPECT_EQ(levels->Name(), "LevelsContent");
    // The tab is named "Tabs" + "Tab" = "TabsTab", and both occurrences of "Tab" are replaced,
    // which gives "ContentsContent".
    EXPECT_EQ(tabs->Name(), "ContentsContent");
    EXPECT_TRUE(levels->ClassListContains("unselected-content"));

    menu.RegisterTabCallbacks();
    EXPECT_TRUE(levelsTab->ClassListContains("currently-selected-tab"));
    EXPECT_FALSE(levels->ClassListContains("unselected-content"));
    auto click = [&](VisualElement& e) {
        auto at = e.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    };
    // Unselecting the old tab after selecting the clicked one would go wrong here, where both are
    // the same tab.
    click(*levelsTab);  // the selected one: it stays
    EXPECT_TRUE(levelsTab->ClassListContains("currently-selected-tab"));
    EXPECT_FALSE(levels->ClassListContains("unselected-content"));
    click(*tabsTab);
    EXPECT_FALSE(levelsTab->ClassListContains("currently-selected-tab"));
    EXPECT_TRUE(levels->ClassListContains("unselected-content"));
    EXPECT_TRUE(tabsTab->ClassListContains("currently-selected-tab"));
    EXPECT_FALSE(tabs->ClassListContains("unselected-content"));
}

TEST(TabbedMenuTest, NoTabsSelectNothing) {
    auto root = Make<VisualElement>();
    TabbedMenu menu(root);
    // With no tabs there is no first one to select, and the call has to cope with that.
    menu.RegisterTabCallbacks();
    EXPECT_EQ(root->ChildAt(0)->ChildCount(), 0);
    EXPECT_EQ(ReplaceAll("TabTabs", "Tab", "Content"), "ContentContents");
}
