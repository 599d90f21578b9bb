/*
 * Checks how anchors, pivot, size delta and anchored position turn into world corners, and how
 * that layout reacts to parent changes, edge insets, direct moves and reparenting. The fixture
 * builds a 400 by 200 canvas centred on the origin, and Child hangs a configured rectangle under
 * it. Expected corners are worked out by hand from that canvas, so changing its size invalidates
 * the numbers in most tests here.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Testing::SceneTest;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class RectTransformTest : public SceneTest {
protected:
    // The base fixture has already reset the scene manager, so the canvas is created in a fresh
    // scene.
    RectTransformTest() {
        canvas = GameObject::CreateUI("Canvas");
        canvasRect = canvas->GetRectTransform();
        canvasRect->SetSizeDelta({400, 200});  // rect (-200, -100) to (200, 100)
    }
    std::shared_ptr<RectTransform> Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                                         Vec2 anchored) {
        auto rect = GameObject::CreateUI("Child", canvas)->GetRectTransform();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }
    std::shared_ptr<GameObject> canvas;
    std::shared_ptr<RectTransform> canvasRect;
};

TEST_F(RectTransformTest, WorldCornersForAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 bottomLeft, topRight;
    };
    // Size is the anchor span times the parent size plus sizeDelta; the pivot sits at the anchor
    // point plus the anchored position. For "top right" the pivot lands at (200 - 5, 100 - 5) =
    // (195, 95), and with pivot (1, 1) the 60 by 30 rectangle extends left and down to (135, 65).
    // For "stretched with margins" the width is 400 - 20 = 380.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80}, {-90, -30}},
        {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {60, 30}, {-5, -5}, {135, 65}, {195, 95}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80}, {190, 80}},
        {"stretched across, pivot left",
         {0, 0.5f},
         {1, 0.5f},
         {0, 0.5f},
         {0, 40},
         {0, 10},
         {-200, -10},
         {200, 30}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {80, 40}, {0, 0}, {-20, -40}, {60, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rect = Child(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        auto corners = rect->WorldCorners();
        // Corners run clockwise from bottom left: bottom left, top left, top right, bottom right.
        ExpectNear(corners[0], Vec3::From(c.bottomLeft));
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0});
        ExpectNear(corners[2], Vec3::From(c.topRight));
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0});
        EXPECT_NEAR(rect->Width(), c.topRight.x - c.bottomLeft.x, 1e-3f);
        EXPECT_NEAR(rect->Height(), c.topRight.y - c.bottomLeft.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacement) {
    auto rect = Child({0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20});  // local (-190,-80) to (-90,-30)
    canvasRect->SetPosition({100, 50, 0});
    canvasRect->SetLocalScale({2, 2, 1});
    canvasRect->SetLocalEulerAngles({0, 0, 90});
    auto corners = rect->WorldCorners();
    // Local (x, y) lands at (100 - 2y, 50 + 2x).
    ExpectNear(corners[0], {260, -330, 0});
    // Corner indices follow the rectangle's own axes, not the world's: after the quarter turn the
    // "bottom left" corner has the larger x, 260 against 160.
    ExpectNear(corners[2], {160, -130, 0});
}

TEST_F(RectTransformTest, ChildLayoutFollowsParentResize) {
    auto stretched = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto corner = Child({1, 1}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    canvasRect->SetSizeDelta({600, 300});
    EXPECT_NEAR(stretched->Width(), 600, 1e-3f);
    EXPECT_NEAR(stretched->Height(), 300, 1e-3f);
    // The anchor sits on the parent's top right corner, which moves from (200, 100) to (300, 150).
    // The child is not touched after the resize.
    ExpectNear(corner->Position(), {300, 150, 0});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
    auto rect = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Offsets are measured from the anchored corners of the parent: -200 + 10 = -190 and -100 + 20
    // = -80 for the minimum, 200 - 30 = 170 and 100 - 40 = 60 for the maximum.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    auto corners = rect->WorldCorners();
    ExpectNear(corners[0], {-190, -80, 0});
    ExpectNear(corners[2], {170, 60, 0});

    // Each call places one axis and leaves the other alone. Left gives x from -190 to -140; Top
    // gives y from 100 - 5 = 95 down to 75.
    rect->SetInsetAndSizeFromParentEdge(RectEdge::Left, 10, 50);
    rect->SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 20);
    corners = rect->WorldCorners();
    ExpectNear(corners[0], {-190, 75, 0});
    ExpectNear(corners[2], {-140, 95, 0});

    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 80);
    EXPECT_NEAR(rect->Width(), 80, 1e-3f);
}

TEST_F(RectTransformTest, LocalPositionSetsAnchoredPositionAndSurvivesReparenting) {
    auto rect = Child({0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {0, 0});
    rect->SetLocalPosition({5, 6, 7});
    // Anchored position counts from the anchor at (-200, -100), local position from the parent's
    // pivot at the origin: 5 + 200 = 205 and 6 + 100 = 106. Z is kept apart from the layout.
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{205, 106}));
    ExpectNear(rect->LocalPosition(), {5, 6, 7});

    auto other = GameObject::CreateUI("Other");
    other->GetRectTransform()->SetSizeDelta({50, 50});
    other->GetTransform()->SetPosition({30, 0, 0});
    Vec3 before = rect->Position();
    // Passing true keeps the world position, so the local position has to become (5 - 30, 6, 7)
    // under the new parent.
    rect->SetParent(other->GetTransform(), true);
    ExpectNear(rect->Position(), before);
}

TEST_F(RectTransformTest, AddingRectTransformReplacesPlainTransform) {
    auto object = GameObject::Create("Plain", canvas);
    object->GetTransform()->SetLocalPosition({3, 4, 0});
    auto oldTransform = object->GetTransform();
    EXPECT_EQ(object->GetRectTransform(), nullptr);

    auto rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(object->GetRectTransform(), rect);
    EXPECT_EQ(object->GetComponent<Transform>(), rect);
    // The old transform is dead even though this test still holds a pointer to it. Code that
    // caches a transform must fetch it again after such a replacement.
    EXPECT_FALSE(IsAlive(oldTransform));
    ExpectNear(rect->LocalPosition(), {3, 4, 0});
    // Adding a second one returns the existing component.
    EXPECT_EQ(object->AddComponent<RectTransform>(), rect);
}

}  // namespace
}  // namespace Engine::Scene
