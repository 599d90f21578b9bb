/*
 * Checks the text animator and the effects that move character corners: bending along a curve,
 * skewing and wrapping on a circle. The geometry is mostly tested by passing hand-made boxes
 * straight to Bend, Skew or Map, without drawing a label. Other tests attach an effect to a label,
 * step the loop and read the text, the radius or the drawn vertices, which covers the way an
 * effect hooks into Populate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "Core/UI/Animation/TextAnimator.h"
#include "Core/UI/Layout/TextCircleCurve.h"
#include "Core/UI/Layout/TextCurve.h"
#include "Core/UI/Layout/TextSkew.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"

namespace {

using Core::UI::DirtyMode;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Engine::UI::Text;
using Vertices = std::vector<Text::CharVertices>;

constexpr float Pi = std::numbers::pi_v<float>;

// A character box of 10 x 20 whose baseline centre is (x, y).
Text::CharVertices Char(float x, float y) {
    // The corner order is bottom left, top left, top right, bottom right. The index checks below
    // rely on it, and it differs from the order of the drawn vertices.
    return {Vec3{x - 5.f, y, 0.f}, Vec3{x - 5.f, y + 20.f, 0.f}, Vec3{x + 5.f, y + 20.f, 0.f},
            Vec3{x + 5.f, y, 0.f}};
}

Vec3 Mean(const Text::CharVertices& q) {
    return (q[0] + q[1] + q[2] + q[3]) * 0.25f;
}

// Only x and y are compared; a difference in z goes unnoticed.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class TextEffectsTest : public ::testing::Test {
protected:
    TextEffectsTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~TextEffectsTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    std::shared_ptr<Text> Label(const std::string& text) {
        auto object = GameObject::CreateUI("Label");
        object->GetRectTransform()->SetSizeDelta({400.f, 100.f});
        auto label = object->AddComponent<Text>();
        label->SetText(text);
        return label;
    }

    Engine::Runtime::TestLoop loop;
};

TEST_F(TextEffectsTest, AnimatorRevealsTheTextAndStartsOver) {
    auto label = Label("...");
    label->GetGameObject()->AddComponent<Core::UI::TextAnimator>();
    // Read right after the animator was added, when the label is already expected to be empty. The
    // four rounds then give one, two and three dots and the empty text again.
    std::vector<std::string> shown{label->GetText()};
    for (int i = 0; i < 4; ++i) {
        loop.Step(0.1f);
        loop.Step(0.1f);
        EXPECT_EQ(label->GetText(), shown.back()) << "a step comes only after 0.3 s";
        loop.Step(0.1f);
        shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", ".", "..", "...", ""}));
}

TEST_F(TextEffectsTest, CurveRaisesTheMiddleLevelAndTurnsTheSlopes) {
    Engine::Animation::AnimationCurve curve{{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 0.f}};
    Vertices v{Char(0.f, 0.f), Char(-100.f, 0.f)};
    Core::UI::TextCurve::Bend(v, curve, 10.f, -200.f, 200.f);
    // The box sits halfway between -200 and 200, so it samples the curve at 0.5 and rises by 0.5 *
    // 10 = 5. The curve is level at its peak, so the box is not turned.
    ExpectNear(v[0][0], {-5.f, 5.f, 0.f});
    ExpectNear(v[0][2], {5.f, 25.f, 0.f});
    // Left of the middle the curve rises: lower, and turned counter-clockwise.
    EXPECT_GT(v[1][0].y, 0.f);
    EXPECT_LT(v[1][0].y, 5.f);
    EXPECT_LT(v[1][0].y, v[1][3].y);

    Vertices flat{Char(30.f, 0.f)};
    const Vertices before = flat;
    // A constant zero curve gives no lift and a turn of 360 degrees, which has to leave the
    // corners where they were.
    Core::UI::TextCurve::Bend(flat, Engine::Animation::AnimationCurve::Constant(0.f, 1.f, 0.f), 10.f, -200.f,
                              200.f);
    for (int i = 0; i < 4; ++i) ExpectNear(flat[0][i], before[0][i]);

    // A label without width is left as it is.
    Core::UI::TextCurve::Bend(flat, curve, 10.f, 50.f, 50.f);
    for (int i = 0; i < 4; ++i) ExpectNear(flat[0][i], before[0][i]);
}

TEST_F(TextEffectsTest, SkewMovesTopsByTheirHeightTimesTheTangent) {
    Vertices v{Char(0.f, 0.f)};
    // With the top left corner at height 10 and tan(45 degrees) = 1, x moves from -5 to 5. The
    // bottom corners have height 0 and stay.
    v[0][1].y = 10.f;
    Core::UI::TextSkew::Skew(v, 45.f);
    EXPECT_NEAR(v[0][1].x, 5.f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0][0].x, -5.f);
    EXPECT_FLOAT_EQ(v[0][3].x, 5.f);
}

TEST_F(TextEffectsTest, CircleKeepsTheCharacterAtThePivotAndTurnsOneAQuarterAlong) {
    auto curve = GameObject::CreateUI("Arc")->AddComponent<Core::UI::TextCircleCurve>();
    const float r = 100.f;
    curve->SetRadius(r);
    // The second box is a quarter of the perimeter, r * Pi / 2, away from the pivot. Its angle
    // goes from -90 to 0 degrees, which puts it level with the centre at (0, r). Its middle is 10
    // above the baseline and so lies at radius r - 10.
    Vertices v{Char(0.f, 0.f), Char(r * Pi / 2.f, 0.f)};
    const Vec3 atPivot = Mean(v[0]);
    curve->Map(v);
    ExpectNear(Mean(v[0]), atPivot);
    ExpectNear(v[0][0], {-5.f, 0.f, 0.f});
    // The quarter character: centred at (r - 10, r), its box turned by 90 degrees.
    ExpectNear(Mean(v[1]), {r - 10.f, r, 0.f});
    ExpectNear(v[1][0], {r - 10.f + 10.f, r - 5.f, 0.f});

    curve->SetAllowDeformation(true);
    Vertices bent{Char(0.f, 0.f)};
    curve->Map(bent);
    // The corner 5 left of the pivot gets its own angle of 5 / r, so it climbs the bowl by about
    // 0.125. The rigid mode above left it at height 0.
    EXPECT_NEAR(bent[0][0].y, r - std::cos(5.f / r) * r, 1e-3f);
}

TEST_F(TextEffectsTest, CirclePropertiesRedrawOnlyOnAChangeAndTheCentreRoundTrips) {
    auto curve = GameObject::CreateUI("Arc")->AddComponent<Core::UI::TextCircleCurve>();
    curve->SetDirty(DirtyMode::None);
    // The radius is already 0, so this call must not mark the component dirty.
    curve->SetRadius(0.f);
    EXPECT_EQ(curve->Dirty(), DirtyMode::None);
    curve->SetRadius(50.f);
    EXPECT_EQ(curve->Dirty(), DirtyMode::FullRebuild);

    // A centre to the right of the pivot is the upward direction turned by -90 degrees, at a
    // distance of 50.
    curve->SetCenter({50.f, 0.f});
    EXPECT_NEAR(curve->Angle(), -90.f, 1e-4f);
    EXPECT_NEAR(curve->Radius(), 50.f, 1e-4f);
    EXPECT_NEAR(curve->Center().x, 50.f, 1e-3f);
    EXPECT_NEAR(curve->Center().y, 0.f, 1e-3f);

    // The negative sign survives SetCenter: the distance 30 becomes a radius of -30, and the angle
    // makes a half turn so that Center still returns y = 30.
    curve->SetRadius(-50.f);
    curve->SetCenter({0.f, 30.f});
    EXPECT_NEAR(curve->Radius(), -30.f, 1e-4f);
    EXPECT_NEAR(curve->Center().y, 30.f, 1e-3f);
}

TEST_F(TextEffectsTest, CircleBoundAtStartTakesAQuarterCircleArch) {
    auto label = Label("Arch");
    auto curve = label->GetGameObject()->AddComponent<Core::UI::TextCircleCurve>();
    loop.Step();
    float low = 1e9f, high = -1e9f;
    for (const auto& quad : label->TextInfo()) {
        // Quads without a texture are left out, as Start does when it measures the text.
        if (!quad.texture) continue;
        low = std::min(low, quad.x);
        high = std::max(high, quad.x + quad.width);
    }
    ASSERT_LT(low, high);
    // A quarter circle of radius R is R * Pi / 2 long; setting that equal to the text width gives
    // R = width * 2 / Pi, negative for an arch.
    EXPECT_NEAR(curve->Radius(), -(high - low) * 2.f / Pi, 1e-3f);
}

TEST_F(TextEffectsTest, EffectsReachTheDrawnCornersAndLeaveWhenDisabled) {
    auto label = Label("Hi");
    auto skew = label->GetGameObject()->AddComponent<Core::UI::TextSkew>();
    skew->Angle = 30.f;
    loop.Step();
    Engine::Render::DrawList list;
    label->Populate(list, 1.f, 1.f);
    ASSERT_GE(list.Vertices().size(), 4u);
    const auto& quads = label->TextInfo();
    // Drawn corners: bottom left, bottom right, top right, top left; the top left leans right.
    EXPECT_NEAR(list.Vertices()[3].position.x - quads[0].x, quads[0].height * std::tan(30.f * Pi / 180.f),
                1e-3f);

    skew->SetEnabled(false);
    // Emptied so that index 3 is read from the second drawing and not from the skewed one.
    list.Clear();
    label->Populate(list, 1.f, 1.f);
    EXPECT_NEAR(list.Vertices()[3].position.x, quads[0].x, 1e-4f);

    Engine::Render::DrawList empty;
    // An enabled effect also has to cope with a label that has no characters at all.
    label->SetText("");
    skew->SetEnabled(true);
    label->Populate(empty, 1.f, 1.f);
    EXPECT_TRUE(empty.Vertices().empty());
}

}  // namespace
