/*
 * Drags and closes a WidgetWindow with pointer events and checks where its frame ends up. The
 * frame can be moved by its header or through the manipulator, and in both cases its position is
 * held to the bounds of the 1000 x 800 root. Unlike a modal window, it leaves the rest of the
 * panel open to presses.
 */
#include <gtest/gtest.h>

#include "Core/UISolution/WidgetWindow.h"
#include "KitPage.h"

using namespace Core::UISolution;
using namespace Engine::UI::Elements;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;

namespace {

struct Widget {
    KitPage page;
    // Declared after the page because it is built from the page's root; it is also destroyed
    // before the page.
    WidgetWindow window{page.panel.Root()};
    explicit Widget(float width = 400.f, float height = 200.f) {
        window.WindowRoot().Style().width = Length::Px(width);
        window.WindowRoot().Style().height = Length::Px(height);
        window.Show();
    }
    Rect Frame() const { return window.WindowRoot().WorldBound(); }
    Vec2 HeaderPoint() const {
        // 20 px in from the left edge at mid height, a point on the header that doesn't depend on
        // the frame's width.
        return {window.Header().WorldBound().x + 20.f, window.Header().WorldBound().Center().y};
    }
};

}  // namespace

TEST(WidgetWindowTest, AHeaderDragStopsAtTheEdgesOfTheRoot) {
    struct Case {
        const char* name;
        Vec2 by;
        Vec2 expected;
    };
    // A 400 x 200 frame in a 1000 x 800 root can go as far as (600, 600). From (100, 100), a drag
    // by (2000, 2000) stops there, while (120, 80) ends at (220, 180).
    const Case cases[] = {
        {"past the left and top", {-500.f, -500.f}, {0.f, 0.f}},
        {"past the right and bottom", {2000.f, 2000.f}, {600.f, 600.f}},
        {"inside", {120.f, 80.f}, {220.f, 180.f}},
    };
    for (const auto& c : cases) {
        Widget w;
        w.window.Manipulator().SetToPosition({100.f, 100.f, 0.f});
        Vec2 from = w.HeaderPoint();
        w.page.Drag(from, {from.x + c.by.x, from.y + c.by.y});
        EXPECT_EQ(w.Frame().Position(), c.expected) << c.name;
        EXPECT_FALSE(w.window.Manipulator().Dragging()) << c.name;
    }
}

TEST(WidgetWindowTest, AFrameWiderThanTheRootGoesToTheNegativeBound) {
    Widget w(1200.f, 200.f);
    w.window.Manipulator().SetToPosition({50.f, 10.f, 0.f});
    // The upper bound is 1000 - 1200 = -200, which is below the lower bound of 0. So 50 goes to
    // -200, while the negative -50 goes to 0.
    EXPECT_FLOAT_EQ(w.Frame().x, -200.f);
    w.window.Manipulator().SetToPosition({-50.f, 10.f, 0.f});
    EXPECT_FLOAT_EQ(w.Frame().x, 0.f);
}

TEST(WidgetWindowTest, OnlyTheHeaderDragsAndAHiddenWindowComesBackWhereItWas) {
    Widget w;
    w.window.Manipulator().SetToPosition({100.f, 100.f, 0.f});
    Vec2 body = w.window.Body().WorldBound().Center();
    w.page.Drag(body, {body.x + 200.f, body.y + 100.f});
    EXPECT_EQ(w.Frame().Position(), (Vec2{100.f, 100.f}));
    // A move without a press on the header moves nothing.
    w.page.panel.PointerMove(0, {900.f, 700.f});
    EXPECT_EQ(w.Frame().Position(), (Vec2{100.f, 100.f}));
    Vec2 from = w.HeaderPoint();
    w.page.Drag(from, {from.x + 50.f, from.y + 50.f});
    w.window.Hide();
    EXPECT_EQ(w.page.panel.Root()->ChildCount(), 0);
    w.window.Show();
    // The drag took the frame from 100 to 150 on both axes, and hiding did not reset it.
    EXPECT_EQ(w.Frame().Position(), (Vec2{150.f, 150.f}));
}

TEST(WidgetWindowTest, TheCloseButtonHidesThenRaisesAndTheRestOfThePanelStaysReachable) {
    Widget w;
    int pressed = 0;
    auto beneath = Make<Button>("Board", [&] { ++pressed; });
    beneath->Style().position = Position::Absolute;
    beneath->Style().left = Length::Px(600.f);
    beneath->Style().top = Length::Px(500.f);
    // Index 0 puts the button before the window among the root's children, so it lies beneath the
    // window.
    w.page.panel.Root()->Insert(0, beneath);
    w.page.Click(*beneath);
    EXPECT_EQ(pressed, 1);
    std::vector<bool> visible;
    w.window.OnCloseHandler().Add([&] { visible.push_back(w.window.IsVisible()); });
    auto close = w.window.Header().Q("close-button");
    ASSERT_NE(close, nullptr);
    w.page.Click(*close);
    EXPECT_EQ(visible, (std::vector<bool>{false}));
    EXPECT_EQ(w.window.Header().ChildAt(0)->Name(), "title");
    EXPECT_TRUE(w.window.WindowRoot().ClassListContains("widget-window"));
}
