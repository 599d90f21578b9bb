/*
 * Checks the components that adapt a layout to the screen or to the room they have: a pose driven
 * by the aspect ratio, a canvas scale chosen by a curve, children shrunk to fit a column and a row
 * bent along a curve. A test sets the sizes, lets the component work through a loop step or a
 * direct call such as Refresh or Arrange, and compares the result with hand-computed numbers.
 * Several tests act twice, to show that unchanged input does not apply the effect again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Layout/AspectRatioDependent.h"
#include "Core/UI/Layout/Autoscale.h"
#include "Core/UI/Layout/CanvasScalerCurve.h"
#include "Core/UI/Layout/CurvedLayoutGroup.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace {

using Core::UI::AspectRatioDependent;
using Core::UI::ScreenOrientation;
using Engine::Render::Screen;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

class ScreenAdaptationTest : public ::testing::Test {
protected:
    ScreenAdaptationTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~ScreenAdaptationTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        // Tests choose their own screen size, so it is put back for whatever runs next.
        Screen::Reset();
    }
    Engine::Runtime::TestLoop loop;
};

struct AspectCase {
    int width, height;
    ScreenOrientation orientation;
    float aspect;
};

class AspectRatioTest : public ScreenAdaptationTest, public ::testing::WithParamInterface<AspectCase> {};

// The portrait results lie on a line that is 0 at a width to height ratio of 9/21 and 1 at 3/4.
// For 1080 x 1920 that is (0.5625 - 0.4286) / (0.75 - 0.4286) = 0.4167. A 2048 x 1536 screen still
// gives 1, not more.
TEST_P(AspectRatioTest, NormalizesTheScreenRatioInTheOrientationsRange) {
    Screen::SetSize(GetParam().width, GetParam().height);
    auto component = GameObject::Create("Pose")->AddComponent<AspectRatioDependent>();
    component->SetOrientation(GetParam().orientation);
    EXPECT_NEAR(component->GetAspectRatio(), GetParam().aspect, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ScreenAdaptation, AspectRatioTest,
                         ::testing::Values(AspectCase{1080, 1920, ScreenOrientation::Portrait, 0.4167f},
                                           AspectCase{1080, 1920, ScreenOrientation::LandscapeLeft, 0.f},
                                           AspectCase{1080, 2400, ScreenOrientation::Portrait, 0.0667f},
                                           AspectCase{1536, 2048, ScreenOrientation::Portrait, 1.f},
                                           AspectCase{2048, 1536, ScreenOrientation::Portrait, 1.f}));

TEST_F(ScreenAdaptationTest, DrivesThePoseOnlyWhenTheAspectChanges) {
    Screen::SetSize(1080, 1920);
    auto object = GameObject::Create("Pose");
    auto component = object->AddComponent<AspectRatioDependent>();
    auto& position = component->DrivenPosition();
    position.SetDriven(true);
    // At 1080 x 1920 the aspect is 0.4167, so x should become 120 * 0.4167 = 50 on the first step.
    position.SetValues({0.f, 0.f, 0.f}, {120.f, 0.f, 0.f});
    int changes = 0;
    position.Changed.Add([&changes] { ++changes; });
    loop.Step();
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 50.f, 0.01f);
    EXPECT_EQ(changes, 1);

    // Clearing the position makes an unwanted second drive visible, as it would put x back to 50.
    object->GetTransform()->SetLocalPosition({});
    Screen::SetSize(540, 960);  // the same ratio
    loop.StepFrames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(object->GetTransform()->LocalPosition().x, 0.f);

    // ForceUpdate applies the values although the aspect is the same, so Changed fires again. Only
    // the position was set to be driven, so the scale stays at one.
    component->ForceUpdate();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3::One());
}

TEST_F(ScreenAdaptationTest, CanvasScalerCurveAtZeroFollowsTheWidth) {
    Screen::SetSize(1080, 2400);
    auto object = GameObject::CreateUI("Canvas");
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    auto scaler = object->AddComponent<Core::UI::CanvasScalerCurve>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // A curve value of 0 scales by width, 1080 / 1080 = 1. The value 1 used further down scales by
    // height, 2400 / 1920 = 1.25.
    scaler->SetCurve(Engine::Animation::AnimationCurve::Constant(0.f, 1.f, 0.f));
    scaler->Refresh();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.f);

    scaler->SetCurve(Engine::Animation::AnimationCurve::Constant(0.f, 1.f, 1.f));
    scaler->Refresh();
    EXPECT_NEAR(canvas->ScaleFactor(), 2400.f / 1920.f, 1e-4f);
}

TEST_F(ScreenAdaptationTest, AutoscaleShrinksChildrenThatDoNotFitOnce) {
    auto column = GameObject::CreateUI("Column");
    column->GetRectTransform()->SetSizeDelta({200.f, 400.f});
    std::vector<std::shared_ptr<Engine::Scene::RectTransform>> children;
    for (float height : {300.f, 500.f}) {
        auto child = GameObject::CreateUI("Child", column)->GetRectTransform();
        child->SetSizeDelta({200.f, height});
        children.push_back(child);
    }
    children[1]->GetGameObject()->SetActive(false);  // inactive children count too
    auto autoscale = column->AddComponent<Core::UI::Autoscale>();
    autoscale->SetParent(column->GetRectTransform());
    loop.Step();
    // The children need 300 + 500 = 800 in a column of 400, hence 0.5. Without the inactive child
    // the sum would be 300, which fits, and nothing would shrink.
    EXPECT_FLOAT_EQ(autoscale->Scale(), 0.5f);
    EXPECT_FLOAT_EQ(children[0]->Height(), 150.f);
    EXPECT_FLOAT_EQ(children[1]->Height(), 250.f);
    EXPECT_FLOAT_EQ(children[0]->LocalScale().x, 0.5f);
    // The shrunken heights now add up to exactly 400. A second frame must neither shrink them
    // again nor replace the reported 0.5 with a scale worked out from the new heights.
    loop.Step();
    EXPECT_FLOAT_EQ(children[0]->Height(), 150.f);
    EXPECT_FLOAT_EQ(autoscale->Scale(), 0.5f);
}

// Both heights are zero, so a plain division would be 0 / 0; the scale has to stay at 1 instead of
// becoming NaN.
TEST_F(ScreenAdaptationTest, AutoscaleOfACollapsedColumnDoesNothing) {
    auto column = GameObject::CreateUI("Column");
    column->GetRectTransform()->SetSizeDelta({200.f, 0.f});
    auto child = GameObject::CreateUI("Child", column)->GetRectTransform();
    child->SetSizeDelta({200.f, 0.f});
    auto autoscale = column->AddComponent<Core::UI::Autoscale>();
    autoscale->SetParent(column->GetRectTransform());
    loop.Step();
    EXPECT_FLOAT_EQ(autoscale->Scale(), 1.f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 1.f);
}

TEST_F(ScreenAdaptationTest, CurvedLayoutBendsTheRowAndSkipsInactiveChildren) {
    auto row = GameObject::CreateUI("Row");
    std::vector<std::shared_ptr<GameObject>> items;
    for (int i = 0; i < 4; ++i) items.push_back(GameObject::CreateUI("Item" + std::to_string(i), row));
    items[2]->SetActive(false);
    auto group = row->AddComponent<Core::UI::CurvedLayoutGroup>();
    group->itemAxis = {1.f, 0.f, 0.f};
    group->itemSize = 100.f;
    group->CurveOffset = {0.f, 10.f, 0.f};
    group->centerpoint = 0.5f;
    group->Arrange();
    const auto at = [&items](int i) { return items[i]->GetTransform()->LocalPosition(); };
    // Three active items share the row, so x runs from -100 to 100 and the inactive one takes no
    // slot. The expected heights form a running sum in which the n-th active item, from 0, adds (n
    // / 3 - 0.5) * 10: -5, then -5 - 5/3 = -20/3, then -20/3 + 5/3 = -5.
    EXPECT_NEAR(at(0).x, -100.f, 1e-4f);
    EXPECT_NEAR(at(0).y, -5.f, 1e-4f);
    EXPECT_NEAR(at(1).x, 0.f, 1e-4f);
    EXPECT_NEAR(at(1).y, -20.f / 3.f, 1e-4f);
    EXPECT_NEAR(at(3).x, 100.f, 1e-4f);
    EXPECT_NEAR(at(3).y, -5.f, 1e-4f);
}

}  // namespace
