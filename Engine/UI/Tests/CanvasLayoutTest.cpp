/*
 * Checks the numbers UI layout produces: canvas scale, placement by layout groups, shrinking,
 * ray-cast hits, and the geometry images and text emit. The fixture resets the scene singleton and
 * sets a 540×960 screen against a 1080×1920 reference, so one reference unit is half a screen
 * pixel. The layout tests build objects, run a loop step, call UpdateLayout and then read the
 * rects back. Rect sizes are in reference units, while world corners and ray-cast points are in
 * screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

using namespace Engine::UI;
using Engine::Scene::GameObject;
using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;

namespace {

// The scene manager and the screen are shared by the whole process, so they are reset on both
// sides of a test; otherwise objects or the screen size would carry over into the next one.
class CanvasLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::SceneManager::Instance().Reset();
        // 540 / 1080 and 960 / 1920 are both 0.5, so the canvas scale is 0.5 whichever axis the
        // scaler matches.
        Engine::Render::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::Screen::Reset();
    }
    // No scale mode is set here, so the tests depend on the scaler's default being the one that
    // follows the reference resolution.
    std::shared_ptr<GameObject> MakeCanvas() {
        auto root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        auto scaler = root->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080.f, 1920.f});
        return root;
    }
    std::shared_ptr<RectTransform> Child(const std::shared_ptr<GameObject>& parent, Vec2 size,
                                         const char* name = "Child") {
        auto object = GameObject::CreateUI(name, parent);
        auto rect = object->GetRectTransform();
        // A size delta is the full size only while the anchors coincide, so this helper relies on
        // new UI objects not being stretched to their parent.
        rect->SetSizeDelta(size);
        return rect;
    }
    Engine::Runtime::TestLoop loop;
};

TEST(CanvasScalerTest, ScalesByTheLogarithmicMatchRule) {
    struct Case {
        Vec2 screen;
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // The width and height ratios to the reference are (0.5, 0.5), (1, 0.5) and (2, 0.5). Match 0
    // takes the width ratio and match 1 the height ratio; in between, the base-2 logarithms are
    // blended, so 2 and 0.5 cancel out to 1, where a plain average would give 1.25. Expand takes
    // the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.f, 0.5f},
        {{1080, 960}, ScreenMatchMode::MatchWidthOrHeight, 1.f, 0.5f},
        {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.f},  // 2^((1 + -1) / 2)
        {{2160, 960}, ScreenMatchMode::Expand, 0.f, 0.5f},
        {{2160, 960}, ScreenMatchMode::Shrink, 0.f, 2.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaler::ComputeScale(c.screen, {1080, 1920}, c.mode, c.match), c.expected, 1e-5f);
}

TEST_F(CanvasLayoutTest, CanvasCoversTheScreenInReferenceUnits) {
    auto root = MakeCanvas();
    loop.Step();
    UISystem::Instance().UpdateLayout();
    auto rect = root->GetRectTransform();
    EXPECT_FLOAT_EQ(rect->Width(), 1080.f);
    EXPECT_FLOAT_EQ(rect->Height(), 1920.f);
    // Corner 0 is the lower left and corner 2 the upper right. World corners include the canvas
    // scale: 1080 × 0.5 = 540 and 1920 × 0.5 = 960.
    auto corners = rect->WorldCorners();
    EXPECT_NEAR(corners[0].x, 0.f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 540.f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960.f, 1e-3f);
}

TEST_F(CanvasLayoutTest, LayoutGroupsPlaceTheirChildren) {
    auto root = MakeCanvas();
    auto row = GameObject::CreateUI("Row", root);
    row->GetRectTransform()->SetSizeDelta({600.f, 100.f});
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    // The first two paddings are horizontal and the last two vertical, which is why the first
    // child is expected at left 10 and top 5.
    group->SetPadding({10.f, 10.f, 5.f, 5.f});
    group->SetSpacing(20.f);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto a = Child(row, {100.f, 50.f}, "A");
    auto b = Child(row, {150.f, 50.f}, "B");
    auto c = Child(row, {50.f, 90.f}, "C");

    auto column = GameObject::CreateUI("Column", root);
    // The height starts at 0 because the ContentSizeFitter below has to replace it with the
    // preferred height of the content.
    column->GetRectTransform()->SetSizeDelta({300.f, 0.f});
    auto vertical = column->AddComponent<VerticalLayoutGroup>();
    vertical->SetChildControlHeight(true);
    vertical->SetChildControlWidth(true);
    vertical->SetChildForceExpandHeight(false);
    vertical->SetSpacing(10.f);
    auto fitter = column->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        auto item = GameObject::CreateUI("Item", column);
        item->AddComponent<LayoutElement>()->SetPreferredHeight(40.f);
    }

    auto grid = GameObject::CreateUI("Grid", root);
    grid->GetRectTransform()->SetSizeDelta({250.f, 250.f});
    auto cells = grid->AddComponent<GridLayoutGroup>();
    // Two columns need 100 + 10 + 100 = 210 of the 250 available and three would need 320, so the
    // third cell wraps to a second row.
    cells->SetCellSize({100.f, 100.f});
    cells->SetSpacing({10.f, 10.f});
    std::vector<std::shared_ptr<RectTransform>> gridChildren;
    // The children start at 1×1 so that correct offsets can only come from the cell size, not from
    // their own size.
    for (int i = 0; i < 3; ++i) gridChildren.push_back(Child(grid, {1.f, 1.f}, "Cell"));

    loop.Step();
    UISystem::Instance().UpdateLayout();

    // Offsets are measured from the anchors with y pointing up, so these two read as distances
    // from the parent's left and top edges only when the layout group has anchored the child to
    // the top left corner.
    auto left = [](const std::shared_ptr<RectTransform>& r) { return r->OffsetMin().x; };
    auto top = [](const std::shared_ptr<RectTransform>& r) { return -r->OffsetMax().y; };
    // Each child starts where the previous one ends plus the spacing: 10, then 10 + 100 + 20 =
    // 130, then 130 + 150 + 20 = 300.
    EXPECT_FLOAT_EQ(left(a), 10.f);
    EXPECT_FLOAT_EQ(left(b), 130.f);
    EXPECT_FLOAT_EQ(left(c), 300.f);
    EXPECT_FLOAT_EQ(top(a), 5.f);
    EXPECT_FLOAT_EQ(c->Height(), 90.f);

    // Three items of 40 and two gaps of 10 make 140; the third item starts after two items and two
    // gaps, at 100.
    EXPECT_FLOAT_EQ(column->GetRectTransform()->Height(), 140.f);
    auto items = column->Children();
    EXPECT_FLOAT_EQ(top(items[2]->GetRectTransform()), 100.f);
    EXPECT_FLOAT_EQ(items[1]->GetRectTransform()->Width(), 300.f);

    // The second cell starts at 100 + 10 = 110; the third is back at left 0, one cell and one gap
    // down.
    EXPECT_FLOAT_EQ(left(gridChildren[1]), 110.f);
    EXPECT_FLOAT_EQ(left(gridChildren[2]), 0.f);
    EXPECT_FLOAT_EQ(top(gridChildren[2]), 110.f);
}

TEST_F(CanvasLayoutTest, ControlledChildrenShrinkTowardTheirMinimumWhenRoomRunsOut) {
    auto root = MakeCanvas();
    auto row = GameObject::CreateUI("Row", root);
    row->GetRectTransform()->SetSizeDelta({200.f, 50.f});
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    std::vector<std::shared_ptr<GameObject>> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(GameObject::CreateUI("Item", row));
        auto element = items.back()->AddComponent<LayoutElement>();
        element->SetMinWidth(50.f);
        element->SetPreferredWidth(100.f);
    }
    loop.Step();
    UISystem::Instance().UpdateLayout();
    float total = 0.f;
    for (auto& item : items) {
        // The minimums add up to 150 and the preferred widths to 300. The 50 left above the
        // minimums is a third of the 150 wanted, so each item gets 50 + 50 / 3, about 66.67.
        EXPECT_NEAR(item->GetRectTransform()->Width(), 200.f / 3.f, 1e-3f);
        total += item->GetRectTransform()->Width();
    }
    EXPECT_NEAR(total, 200.f, 1e-3f);
    // A row of 100 is narrower than the 150 the minimums need, so the items keep 50 each and
    // overflow it. The new size is picked up by the layout pass alone, with no loop step.
    row->GetRectTransform()->SetSizeDelta({100.f, 50.f});
    UISystem::Instance().UpdateLayout();
    EXPECT_FLOAT_EQ(items[0]->GetRectTransform()->Width(), 50.f);  // never below the minimum
}

TEST_F(CanvasLayoutTest, RaycastFindsTheTopmostGraphicAndHonoursGroupsAndMasks) {
    auto root = MakeCanvas();
    auto back = GameObject::CreateUI("Back", root);
    back->GetRectTransform()->SetSizeDelta({400.f, 400.f});
    back->AddComponent<Image>();
    auto front = GameObject::CreateUI("Front", root);
    front->GetRectTransform()->SetSizeDelta({100.f, 100.f});
    front->AddComponent<Image>();
    loop.Step();
    UISystem::Instance().UpdateLayout();
    auto& ui = UISystem::Instance();
    // Screen centre is (270, 480): both are hit, the later sibling first.
    auto hits = ui.RaycastAll({270.f, 480.f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, front);
    // Front reaches 25 screen pixels from the centre and Back 100, so a point 60 pixels to the
    // right misses Front and lands on Back.
    EXPECT_EQ(ui.Raycast({270.f + 60.f, 480.f}).gameObject, back);  // 120 reference px off centre

    // The group sits on Front itself, so it has to govern the graphic on its own object and not
    // just those of its children.
    front->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(ui.Raycast({270.f, 480.f}).gameObject, back);

    back->AddComponent<Mask>();
    auto inside = GameObject::CreateUI("Inside", back);
    inside->GetRectTransform()->SetSizeDelta({1000.f, 1000.f});
    inside->AddComponent<Image>();
    loop.Step();
    // Inside is a child of Back and wins over it. Front is the later sibling, but its group still
    // lets rays through.
    EXPECT_EQ(ui.Raycast({270.f, 480.f}).gameObject, inside);
    EXPECT_FALSE(ui.Raycast({10.f, 10.f}).IsValid());  // clipped by the mask

    // The canvas took hits before it had a ray-caster, and adding an enabled one changes nothing;
    // only a disabled one turns the canvas off.
    auto caster = root->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(ui.Raycast({270.f, 480.f}).gameObject, inside);
    caster->SetEnabled(false);
    EXPECT_FALSE(ui.Raycast({270.f, 480.f}).IsValid()) << "a canvas whose ray-caster is off takes no hits";
}

TEST_F(CanvasLayoutTest, FilledImagesAndTextGeometry) {
    auto root = MakeCanvas();
    auto bar = GameObject::CreateUI("Bar", root);
    bar->GetRectTransform()->SetSizeDelta({200.f, 20.f});
    auto image = bar->AddComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.25f);
    Engine::Render::DrawList list;
    // Populate is called directly, without a loop step. The bar spans -100 to 100 around its
    // pivot, and a quarter of 200 is 50, so the filled quad runs from -100 to -50.
    image->Populate(list, 1.f, 1.f);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, -100.f);
    EXPECT_FLOAT_EQ(list.Vertices()[1].position.x, -50.f);

    auto label = GameObject::CreateUI("Label", root);
    label->GetRectTransform()->SetSizeDelta({400.f, 100.f});
    auto text = label->AddComponent<Text>();
    int changes = 0;
    text->TextChanged.Add([&] { ++changes; });
    text->SetText("Play");
    // Setting the same text again must not raise TextChanged, hence a single change below.
    text->SetText("Play");
    EXPECT_EQ(changes, 1);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The bar's quad has to go first, or it would be counted among the text's batches.
    list.Clear();
    text->SetGlyphModifier(
        [](std::vector<Engine::Render::GlyphQuad>& quads) { quads.back().texture.reset(); });
    text->Populate(list, 1.f, 1.f);
    EXPECT_EQ(list.Batches().size(), 3u);  // the modifier hid the last glyph
    // The modifier works on the quads only, so the layout info still lists all four glyphs,
    // including the hidden one.
    ASSERT_EQ(text->TextInfo().size(), 4u);
    // Left is negative and right positive around a centred pivot, so their sum is the offset from
    // the centre; 8 units of slack are allowed.
    float left = text->TextInfo().front().x;
    float right = text->TextInfo().back().x + text->TextInfo().back().width;
    EXPECT_NEAR(left + right, 0.f, 8.f);  // centred around the pivot

    text->SetAutoSize(true, 10, 200);
    text->Populate(list, 1.f, 1.f);
    EXPECT_GT(text->ResolvedFontSize(), 44);
    EXPECT_LE(text->ResolvedFontSize(), 200);
}

}  // namespace
