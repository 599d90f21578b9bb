/*
 * Drives the event system with fed mouse, touch, wheel and key input and checks which handlers
 * run. Each test places buttons or recorders at known pixel positions and runs one step so they
 * are laid out before any input arrives. It then feeds events frame by frame through the fixture's
 * helpers and compares click counters or the recorded event order. Several tests switch the event
 * system off and on, because blocking also has to end presses and drags already under way.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Image.h"
#include "EventTestSupport.h"

using namespace Engine::UI;
using namespace Engine::UI::Testing;
using Engine::Input::Key;

namespace {

class EventSystemTest : public UiTest {
protected:
    // The rect is 200×100 with its lower left corner at x, y. The listener keeps the raw counter
    // pointer, so the counter has to outlive any click on the button.
    std::shared_ptr<Button> MakeButton(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                       float x, float y, int* clicks) {
        auto object = MakeRect(name, parent, x, y, 200.f, 100.f);
        object->AddComponent<Image>();
        auto button = object->AddComponent<Button>();
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    // EventRecorder is not a graphic, so the TouchZone is what gives ray-casts something to hit on
    // this object.
    std::shared_ptr<EventRecorder> MakeRecorder(float x, float y, float w, float h) {
        auto object = MakeRect("Target", canvas, x, y, w, h);
        object->AddComponent<TouchZone>();
        return object->AddComponent<EventRecorder>();
    }
};

// Stands beside a Button on the same object, so one click reaches both a failing handler and a
// working one.
class Thrower : public Engine::Scene::Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken listener"); }
};

}  // namespace

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsTheClickThroughToTheButtonBelow) {
    int lower = 0, upper = 0;
    MakeButton("Lower", canvas, 100.f, 100.f, &lower);
    // A full-screen panel drawn over the lower button, with its own button at the same place.
    auto overlay = MakeRect("Overlay", canvas, 0.f, 0.f, 540.f, 960.f);
    overlay->AddComponent<Image>();
    auto group = overlay->AddComponent<CanvasGroup>();
    // The setting covers the overlay's own Image and the Upper button beneath it in the hierarchy,
    // so the tap passes both and reaches Lower.
    group->SetBlocksRaycasts(false);
    MakeButton("Upper", overlay, 100.f, 100.f, &upper);
    loop.Step();

    Tap(150.f, 150.f);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);

    group->SetBlocksRaycasts(true);
    Tap(150.f, 150.f);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

// Interactable and blocking are separate: the disabled Upper button still takes the hit, so the
// tap is swallowed and does not fall through to Lower.
TEST_F(EventSystemTest, NonInteractableGroupStillBlocksButItsButtonIgnoresTheClick) {
    int lower = 0, upper = 0;
    MakeButton("Lower", canvas, 100.f, 100.f, &lower);
    auto overlay = MakeRect("Overlay", canvas, 0.f, 0.f, 540.f, 960.f);
    auto group = overlay->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    auto button = MakeButton("Upper", overlay, 100.f, 100.f, &upper);
    loop.Step();

    Tap(150.f, 150.f);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);

    group->SetInteractable(true);
    loop.Step();
    Tap(150.f, 150.f);
    EXPECT_EQ(upper, 1);
}

TEST_F(EventSystemTest, BlockedInputSendsNoClickAndCancelsThePress) {
    int clicks = 0;
    auto button = MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    loop.Step();
    auto& events = EventSystem::Current();

    events.SetEnabled(false);
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 0);

    // Blocked in the middle of a press: the press ends without a click.
    events.SetEnabled(true);
    Press(150.f, 150.f);
    EXPECT_TRUE(button->IsPressed());
    // Disabling ends the press at once, without waiting for a loop step, as the next check shows.
    events.SetEnabled(false);
    EXPECT_FALSE(button->IsPressed());
    events.SetEnabled(true);
    // The system is enabled again, but the press was already cancelled, so this release has
    // nothing to complete.
    Release(150.f, 150.f);
    EXPECT_EQ(clicks, 0);

    // Down while blocked, released after: not a press of the system's.
    events.SetEnabled(false);
    Press(150.f, 150.f);
    events.SetEnabled(true);
    // The step handles a frame with the system enabled and the button still down; holding it must
    // not be taken for a new press.
    loop.Step();
    Release(150.f, 150.f);
    EXPECT_EQ(clicks, 0);

    // A plain tap afterwards shows that the cancelled and ignored presses left no state behind.
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenerThatBlocksInputEndsTheFrameQuietly) {
    int clicks = 0;
    auto button = MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    // Added after the counting listener, this one switches the system off while the click is still
    // being dispatched. It stays off, so the second tap counts nothing.
    button->OnClick().AddListener([] { EventSystem::Current().SetEnabled(false); });
    loop.Step();
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::Current().Enabled());
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    int clicks = 0;
    MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    loop.Step();

    Press(150.f, 150.f);
    // The button covers x 100 to 300 and y 100 to 200, so (400, 500) is well outside it.
    MoveTo(400.f, 500.f);
    Release(400.f, 500.f);
    EXPECT_EQ(clicks, 0);

    // Pressed elsewhere and released over the button is no click either.
    Press(400.f, 500.f);
    MoveTo(150.f, 150.f);
    Release(150.f, 150.f);
    EXPECT_EQ(clicks, 0);

    // Wandering inside the button and back is a click: it has no drag to begin.
    Press(150.f, 150.f);
    // (280, 180) is still inside the button. The move is 130 pixels across, far more than starts a
    // drag on an object that handles drags.
    MoveTo(280.f, 180.f);
    Release(160.f, 150.f);
    EXPECT_EQ(clicks, 1);
}

// Expects up before end, and no click once a drag has begun. The default threshold must lie below
// the 40 pixels of the first drag and not below the roughly 5.8 pixels of the second.
TEST_F(EventSystemTest, DragPastTheThresholdSendsBeginDragEndAndNoClick) {
    auto recorder = MakeRecorder(100.f, 400.f, 200.f, 200.f);
    loop.Step();

    Drag({150.f, 450.f}, {150.f, 490.f});
    EXPECT_EQ(recorder->Summary(), "down begin drag up end");
    EXPECT_EQ(recorder->last.pressPosition, (Vec2{150.f, 450.f}));
    EXPECT_EQ(recorder->last.position, (Vec2{150.f, 490.f}));

    recorder->events.clear();
    // Two frames of (2.5, 1.5) stay under the threshold, so the small wobble still counts as a
    // click.
    Drag({150.f, 450.f}, {155.f, 453.f}, 2);
    EXPECT_EQ(recorder->Summary(), "down up click");

    recorder->events.clear();
    // With the threshold at 50, the same 40 pixel drag that began above is now a click.
    EventSystem::Current().SetDragThreshold(50.f);
    Drag({150.f, 450.f}, {150.f, 490.f});
    EXPECT_EQ(recorder->Summary(), "down up click");
}

TEST_F(EventSystemTest, DragKeepsGoingOutsideTheTargetAndBlockingEndsIt) {
    auto recorder = MakeRecorder(100.f, 400.f, 200.f, 200.f);
    loop.Step();
    Press(150.f, 450.f);
    MoveTo(150.f, 480.f);
    MoveTo(500.f, 900.f);
    EXPECT_EQ(recorder->events.back(), "drag");
    // Delta is the move since the previous position (150, 480), giving (350, 420); measured from
    // the press it would be (350, 450).
    EXPECT_EQ(recorder->last.delta, (Vec2{350.f, 420.f}));
    // Blocking sends up and end right away, so the later release must add nothing to the record.
    EventSystem::Current().SetEnabled(false);
    EXPECT_EQ(recorder->Summary(), "down begin drag up end");
    Release(500.f, 900.f);
    EXPECT_EQ(recorder->Summary(), "down begin drag up end");
}

TEST_F(EventSystemTest, WheelScrollsTheObjectUnderTheMouse) {
    auto recorder = MakeRecorder(100.f, 400.f, 200.f, 200.f);
    loop.Step();
    Feed(InputEvent::MouseMoveTo(150.f, 450.f));
    // A scroll event is made without a position, so it goes to whatever lies under the last mouse
    // position, set here earlier in the same frame.
    Feed(InputEvent::Scroll(2.f));
    loop.Step();
    ASSERT_EQ(recorder->Summary(), "scroll");
    EXPECT_EQ(recorder->last.scrollDelta, 2.f);

    Feed(InputEvent::MouseMoveTo(20.f, 20.f));
    Feed(InputEvent::Scroll(1.f));
    loop.Step();
    // Summary merges only repeated drags, so a second scroll reaching the recorder would show up
    // as "scroll scroll".
    EXPECT_EQ(recorder->Summary(), "scroll");
}

TEST_F(EventSystemTest, PressSelectsAndReturnSubmitsTheSelection) {
    int clicks = 0;
    auto button = MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    loop.Step();
    auto& events = EventSystem::Current();

    Tap(150.f, 150.f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), button->GetGameObject());
    EXPECT_TRUE(button->IsSelected());
    PressKey(Key::Return);
    // The tap made the first click; Return on the selected button submits it, which counts as the
    // second.
    EXPECT_EQ(clicks, 2);

    // A press on nothing clears the selection; Return then submits nothing.
    Tap(400.f, 800.f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->IsSelected());
    PressKey(Key::Return);
    EXPECT_EQ(clicks, 2);

    events.SetEnabled(false);
    // Selecting from code is tried while the system is off; Return must still not submit.
    button->Select();
    PressKey(Key::Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressAndReleaseWithinOneFrameIsAClick) {
    int clicks = 0;
    MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    loop.Step();
    // Feeds both events before a single step, which Tap cannot do since it steps after each.
    // Looking only at the button state at the end of the frame would miss this click.
    Feed(InputEvent::MousePress(150.f, 150.f));
    Feed(InputEvent::MouseRelease(150.f, 150.f));
    loop.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
    int clicks = 0;
    auto button = MakeButton("Button", canvas, 100.f, 100.f, &clicks);
    button->GetGameObject()->AddComponent<Thrower>();
    loop.Step();
    // The capture has to exist before the tap to see what the failing handler logs.
    Engine::Log::LogCapture capture;
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(capture.Contains("[UI] Event handler failed on 'Button'"));
    EXPECT_TRUE(capture.Contains("broken listener"));
}

TEST_F(EventSystemTest, PointerOverUiAndHandlersUpTheParentChain) {
    auto recorder = MakeRecorder(100.f, 400.f, 200.f, 200.f);
    // A graphic without handlers inside the recorder: its events go up to the recorder.
    auto icon = MakeRect("Icon", recorder->GetGameObject(), 10.f, 10.f, 50.f, 50.f);
    icon->AddComponent<Image>();
    loop.Step();
    EXPECT_EQ(GetEventHandler<IPointerClickHandler>(icon), recorder->GetGameObject());
    // Neither the icon nor its parents handle submit, so the search ends with null.
    EXPECT_EQ(GetEventHandler<ISubmitHandler>(icon), nullptr);

    Tap(120.f, 420.f);
    EXPECT_EQ(recorder->Summary(), "down up click");
    Feed(InputEvent::MouseMoveTo(120.f, 420.f));
    loop.Step();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    Feed(InputEvent::MouseMoveTo(20.f, 20.f));
    loop.Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

// Left covers x 0 to 200 and Right 300 to 500. Each finger id has its own pointer data, which
// lasts from its touch down to its touch up.
TEST_F(EventSystemTest, FingersPressAndClickIndependently) {
    int left = 0, right = 0;
    MakeButton("Left", canvas, 0.f, 100.f, &left);
    MakeButton("Right", canvas, 300.f, 100.f, &right);
    loop.Step();
    auto touch = [&](InputEvent::Kind kind, int finger, float x) {
        InputEvent event = InputEvent::Make(kind);
        event.fingerId = finger;
        event.position = {x, 150.f};
        Feed(event);
    };
    touch(InputEvent::Kind::TouchDown, 3, 50.f);
    loop.Step();
    touch(InputEvent::Kind::TouchDown, 7, 350.f);
    loop.Step();
    ASSERT_NE(EventSystem::Current().PointerData(3), nullptr);
    // The data is dereferenced unchecked, which works only while finger 7 is still down.
    EXPECT_EQ(EventSystem::Current().PointerData(7)->pressPosition, (Vec2{350.f, 150.f}));
    touch(InputEvent::Kind::TouchUp, 7, 350.f);
    loop.Step();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    // Finger 3 wanders onto the right button: its press was the left one's.
    touch(InputEvent::Kind::TouchMove, 3, 350.f);
    touch(InputEvent::Kind::TouchUp, 3, 350.f);
    loop.Step();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(EventSystem::Current().PointerData(3), nullptr);
}
