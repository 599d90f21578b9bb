/*
 * Lays out small trees in a panel and compares the resulting rectangles with figures worked out by
 * hand. The tests set styles, add elements and then read WorldBound; only one of them calls Layout
 * itself, so the others rely on reading a bound to bring the layout up to date. Box makes the
 * plain elements, and a size not passed to it is left at the style's default.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Elements/Panel.h"

using namespace Engine::UI::Elements;

namespace {

// A negative size means that none is given; 0 is a real size and is set.
std::shared_ptr<VisualElement> Box(float w = -1.f, float h = -1.f) {
    auto e = Make<VisualElement>();
    if (w >= 0.f) e->Style().width = Length::Px(w);
    if (h >= 0.f) e->Style().height = Length::Px(h);
    return e;
}

}  // namespace

TEST(LayoutTest, GrowSharesTheFreeSpaceOfARow) {
    Panel panel;
    panel.SetSize({300.f, 100.f});
    panel.Root()->Style().flexDirection = FlexDirection::Row;
    // The 300 free pixels are shared 1 to 2, which gives 100 and 200. The child with 0 gets no
    // share and, being empty, has no width.
    float grows[] = {1.f, 2.f, 0.f};
    std::vector<std::shared_ptr<VisualElement>> kids;
    for (float g : grows) {
        auto child = Box();
        child->Style().flexGrow = g;
        panel.Root()->Add(child);
        kids.push_back(child);
    }
    EXPECT_FLOAT_EQ(kids[0]->WorldBound().width, 100.f);
    EXPECT_FLOAT_EQ(kids[1]->WorldBound().width, 200.f);
    EXPECT_FLOAT_EQ(kids[1]->WorldBound().x, 100.f);
    EXPECT_FLOAT_EQ(kids[2]->WorldBound().width, 0.f);
    // Stretched across the cross axis by default.
    EXPECT_FLOAT_EQ(kids[0]->WorldBound().height, 100.f);
}

TEST(LayoutTest, PercentMinimumAndMaximum) {
    struct Case {
        const char* name;
        Length width, minWidth, maxWidth;
        float content;  // a child of that width inside
        float expected;
    };
    // Worked out for a parent of 500: 30 percent is 150, and a minimum of 500 lifts it to 500.
    // Content of 800 is cut to 700 by the maximum; without limits it stays 800, wider than the
    // panel.
    const Case cases[] = {
        {"percent of the parent", Length::Percent(30.f), Length::Auto(), Length::Auto(), 0.f, 150.f},
        {"minimum over a percent below it", Length::Percent(30.f), Length::Px(500.f), Length::Auto(), 0.f,
         500.f},
        {"maximum over content above it", Length::Auto(), Length::Auto(), Length::Px(700.f), 800.f, 700.f},
        {"content without limits", Length::Auto(), Length::Auto(), Length::Auto(), 800.f, 800.f},
    };
    for (const auto& c : cases) {
        Panel panel;
        panel.SetSize({500.f, 500.f});
        // Keeps the element from being stretched to the root's 500, so that its width comes from
        // its own style and content.
        panel.Root()->Style().alignItems = Align::Start;
        auto e = Box();
        e->Style().width = c.width;
        e->Style().minWidth = c.minWidth;
        e->Style().maxWidth = c.maxWidth;
        // A content of 0 stands for a case without a child.
        if (c.content > 0.f) e->Add(Box(c.content, 10.f));
        panel.Root()->Add(e);
        EXPECT_FLOAT_EQ(e->WorldBound().width, c.expected) << c.name;
    }
}

TEST(LayoutTest, DisplayNoneLeavesTheLayoutAndTheNeighboursCloseUp) {
    Panel panel;
    auto a = Box(100.f, 50.f), b = Box(100.f, 70.f), c = Box(100.f, 30.f);
    panel.Root()->Add(a);
    panel.Root()->Add(b);
    panel.Root()->Add(c);
    EXPECT_FLOAT_EQ(c->WorldBound().y, 120.f);
    // The bounds were read just before, so the change has to make that layout out of date. The 70
    // pixels of b close up, c moves from 120 to 50, and y 60 now picks c.
    b->Style().display = Display::None;
    EXPECT_FLOAT_EQ(c->WorldBound().y, 50.f);
    EXPECT_EQ(panel.Pick({10.f, 60.f}), c.get());
}

TEST(LayoutTest, AnElementAppendedIsLaidOutInTheSameCall) {
    Panel panel;
    panel.SetSize({400.f, 400.f});
    auto outer = Box();
    outer->Style().SetPadding(10.f);
    outer->Style().borderWidth = 2.f;
    outer->Style().flexDirection = FlexDirection::Row;
    outer->Style().justifyContent = Justify::End;
    outer->Style().alignItems = Align::Center;
    panel.Root()->Add(outer);
    // A finished layout comes first, so that adding the child afterwards must bring about a new
    // one.
    panel.Layout();
    auto inner = Box(50.f, 20.f);
    inner->Style().marginRight = 5.f;
    outer->Add(inner);
    auto r = inner->WorldBound();
    // Outer: 400 wide, content from 12 to 388; its height is its content's: 20 + 24.
    EXPECT_FLOAT_EQ(r.x, 388.f - 5.f - 50.f);
    // The 12 is the padding of 10 plus the border of 2. The only child sets the content height
    // itself, so centring leaves it no room to move.
    EXPECT_FLOAT_EQ(r.y, 12.f);
    EXPECT_FLOAT_EQ(outer->WorldBound().height, 44.f);
}

TEST(LayoutTest, JustifySpaceBetweenAndCentre) {
    Panel panel;
    panel.SetSize({300.f, 300.f});
    auto row = Box(300.f, 40.f);
    row->Style().flexDirection = FlexDirection::Row;
    // Three boxes of 50 leave 150 of the 300. Two gaps of 75 put b at 50 + 75 = 125 and c at 250.
    row->Style().justifyContent = Justify::SpaceBetween;
    // Box a has no height and is stretched to the row's 40, while b is centred at (40 - 10) / 2 =
    // 15.
    auto a = Box(50.f), b = Box(50.f, 10.f), c = Box(50.f, 10.f);
    b->Style().alignSelf = Align::Center;
    row->Add(a);
    row->Add(b);
    row->Add(c);
    panel.Root()->Add(row);
    EXPECT_FLOAT_EQ(b->WorldBound().x, 125.f);
    EXPECT_FLOAT_EQ(c->WorldBound().x, 250.f);
    EXPECT_FLOAT_EQ(b->WorldBound().y, 15.f);
    EXPECT_FLOAT_EQ(a->WorldBound().height, 40.f);
}

TEST(LayoutTest, AbsolutePlacementByEdgesAndTranslation) {
    Panel panel;
    panel.SetSize({1000.f, 800.f});
    auto a = Box(100.f, 50.f);
    a->Style().position = Position::Absolute;
    a->Style().left = Length::Px(30.f);
    a->Style().bottom = Length::Px(20.f);
    // Comes on top of the placement: the bottom edge gives y = 800 - 20 - 50 = 730, and the shift
    // makes (30, 730) into (35, 725).
    a->Style().translate = Engine::Scene::Vec2{5.f, -5.f};
    auto b = Box();
    b->Style().position = Position::Absolute;
    // No width is given, so it follows from the two edges: 10 percent of 1000 on the left and 100
    // on the right leave 800.
    b->Style().left = Length::Percent(10.f);
    b->Style().right = Length::Px(100.f);
    b->Style().top = Length::Px(0.f);
    b->Style().height = Length::Px(10.f);
    // A box in the flow, 300 high, that must not push the absolute ones: they are placed from the
    // edges of the parent.
    panel.Root()->Add(Box(1000.f, 300.f));
    panel.Root()->Add(a);
    panel.Root()->Add(b);
    EXPECT_EQ(a->WorldBound(), (Engine::Scene::Rect{35.f, 725.f, 100.f, 50.f}));
    EXPECT_EQ(b->WorldBound(), (Engine::Scene::Rect{100.f, 0.f, 800.f, 10.f}));
}
