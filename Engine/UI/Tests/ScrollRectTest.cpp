/*
 * Drives a ScrollRect with simulated presses, drags and wheel turns and checks where its content
 * ends up, which normalized position it reports and which change events it raises. Build sets up
 * the view and must be called first in each test. Input and time advance through the fixture's
 * helpers and loop steps, so a test reads results after those. Screen y grows upwards: moving the
 * finger up raises the content, and the vertical normalized position falls from 1 at the top to 0
 * at the bottom.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "EventTestSupport.h"

using namespace Engine::UI;
using namespace Engine::UI::Testing;
using Engine::Scene::RectTransform;

namespace {

// A 200×200 viewport at (100, 100) with a vertical list 200 wide, its top at the
// viewport's top.
class ScrollRectTest : public UiTest {
protected:
    void Build(float contentHeight, MovementType type, bool inertia = false) {
        viewport = MakeRect("Viewport", canvas, 100.f, 100.f, 200.f, 200.f);
        viewport->AddComponent<Image>();
        viewport->AddComponent<Mask>();
        scroll = viewport->AddComponent<ScrollRect>();
        auto contentObject = GameObject::CreateUI("Content", viewport);
        content = contentObject->GetRectTransform();
        // With anchors and pivot at the top centre, the anchored y is the distance scrolled: 0 at
        // the top and contentHeight - 200 at the bottom, so 400 for a content of 600.
        content->SetAnchorMin({0.5f, 1.f});
        content->SetAnchorMax({0.5f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({200.f, contentHeight});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        scroll->SetInertia(inertia);
        scroll->OnValueChanged.Add([this](Vec2 position) { changes.push_back(position); });
        // Lets the view settle before a test touches it. The test that counts events relies on
        // this step raising none.
        loop.Step();
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    std::shared_ptr<GameObject> viewport;
    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<RectTransform> content;
    // Build does not empty this list, so a test that builds more than once has to clear it itself.
    std::vector<Vec2> changes;
};

}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionFollowsADrag) {
    Build(600.f, MovementType::Elastic);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.f);

    // The finger moves up half the hidden length: the content goes with it.
    Press(200.f, 150.f);
    MoveTo(200.f, 200.f);
    EXPECT_TRUE(scroll->Dragging());
    // The content follows the finger one to one from the point of the press, 200 - 150 = 50, with
    // nothing lost to the distance it takes to start a drag.
    EXPECT_FLOAT_EQ(ContentY(), 50.f);
    MoveTo(200.f, 350.f);
    Release(200.f, 350.f);
    EXPECT_FALSE(scroll->Dragging());
    EXPECT_FLOAT_EQ(ContentY(), 200.f);
    // 200 of the 400 hidden pixels are scrolled, so the position is 1 - 200 / 400 = 0.5.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-5f);

    // With inertia off, the content must stay where the finger left it.
    loop.StepFrames(30);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEdge) {
    struct Case {
        MovementType type;
        float whileHeldBelow;  // normalized position while pulled 200 px past the bottom
        float whileHeldAbove;
        float settled;
    };
    for (Case c :
         {Case{MovementType::Clamped, 0.001f, -0.001f, 0.f}, Case{MovementType::Elastic, -0.1f, -0.3f, 0.f},
          Case{MovementType::Unrestricted, -0.499f, -0.501f, -0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Runs the base fixture's cycle by hand, so each movement type starts with a fresh scene
        // instead of a second view over the first.
        UiTest::TearDown();
        UiTest::SetUp();
        changes.clear();
        Build(600.f, c.type);
        Press(200.f, 110.f);
        // The finger travels 600 px, 400 of hidden content and 200 beyond it, and leaves the
        // viewport on the way. Unrestricted gives 1 - 600 / 400 = -0.5, clamped stops at 0, and
        // elastic may show 40 to 120 of the extra 200 px.
        for (float y : {200.f, 400.f, 600.f, 710.f}) MoveTo(200.f, y);
        float held = scroll->VerticalNormalizedPosition();
        EXPECT_LT(held, c.whileHeldBelow);
        EXPECT_GT(held, c.whileHeldAbove);
        Release(200.f, 710.f);
        // Time for the elastic view to spring back. The tolerance of 0.002 below is 0.8 px of the
        // 400 hidden ones.
        loop.StepFrames(120);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.settled, 2e-3f);
    }
}

TEST_F(ScrollRectTest, ClampedViewDoesNotPullPastTheTop) {
    Build(600.f, MovementType::Clamped);
    Press(200.f, 250.f);
    MoveTo(200.f, 150.f);
    Release(200.f, 150.f);
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnUnscaledTimeUntilStopped) {
    // Leaves 4800 px to scroll, giving a flick room to slow down by itself.
    Build(5000.f, MovementType::Elastic, true);
    // With scaled time standing still, movement after the release can come only from unscaled
    // time.
    Engine::Runtime::Time::SetTimeScale(0.f);
    Drag({200.f, 110.f}, {200.f, 290.f}, 3);
    float released = ContentY();
    EXPECT_GT(scroll->Velocity().y, 500.f);
    loop.Step();
    EXPECT_GT(ContentY(), released);
    float before = scroll->Velocity().y;
    loop.StepFrames(5);
    EXPECT_LT(scroll->Velocity().y, before);

    scroll->StopMovement();
    float stopped = ContentY();
    loop.StepFrames(5);
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    EXPECT_FLOAT_EQ(ContentY(), stopped);

    // Left alone, a flick slows to a stop.
    Drag({200.f, 110.f}, {200.f, 290.f}, 3);
    loop.StepFrames(600);
    // Exactly zero, not just small: the velocity has to come to an end so that the content stops
    // moving for good.
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    float settled = ContentY();
    loop.Step();
    EXPECT_FLOAT_EQ(ContentY(), settled);
}

TEST_F(ScrollRectTest, SetNormalizedPositionPlacesTheContent) {
    Build(600.f, MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 400 = 300, placed at once. The change event follows in the next step, one for
    // each change of position.
    EXPECT_FLOAT_EQ(ContentY(), 300.f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    loop.Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes.back().y, 0.25f, 1e-5f);
    scroll->SetNormalizedPosition({0.f, 1.f});
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    loop.Step();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes.back().y, 1.f);

    // Content shorter than the view stays at the top whatever is asked.
    content->SetSizeDelta({200.f, 100.f});
    scroll->SetVerticalNormalizedPosition(0.f);
    loop.Step();
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
}

TEST_F(ScrollRectTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
    Build(600.f, MovementType::Clamped);
    int clicks = 0;
    // The content's bottom lies at 300 - 600 = -300 on the screen, so the item covers y from 150
    // to 250 and the tap at 200 lands in its middle.
    auto item = MakeRect("Item", content->GetGameObject(), 0.f, 450.f, 200.f, 100.f);
    item->AddComponent<Image>();
    auto button = item->AddComponent<Button>();
    button->OnClick().AddListener([&] { ++clicks; });
    loop.Step();

    Tap(200.f, 200.f);
    EXPECT_EQ(clicks, 1);

    Press(200.f, 200.f);
    EXPECT_TRUE(button->IsPressed());
    MoveTo(200.f, 260.f);
    // Once the press turns into a drag, the scroll view takes it over and the button lets go, so
    // the release below does not count as a click.
    EXPECT_FALSE(button->IsPressed());
    Release(200.f, 260.f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentY(), 60.f);
}

TEST_F(ScrollRectTest, WheelScrollsTheViewUnderTheMouse) {
    Build(600.f, MovementType::Clamped);
    scroll->SetScrollSensitivity(40.f);
    Feed(InputEvent::MouseMoveTo(200.f, 200.f));
    Feed(InputEvent::Scroll(-1.f));
    loop.Step();
    EXPECT_FLOAT_EQ(ContentY(), 40.f);
    // At the top already, the wheel turned away from the user is clamped.
    Feed(InputEvent::Scroll(3.f));
    loop.Step();
    // From 40 the wheel asks for 40 - 3 * 40 = -80, which is held at the top.
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    // Not over the view: nothing moves.
    Feed(InputEvent::MouseMoveTo(400.f, 600.f));
    Feed(InputEvent::Scroll(-1.f));
    loop.Step();
    // A turn that did reach the view would have given 40, as in the first part of the test.
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
}
