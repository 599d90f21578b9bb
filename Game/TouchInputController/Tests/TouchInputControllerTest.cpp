/*
 * Feeds raw touch events to the controller frame by frame and compares the gestures it reports
 * with an exact log. The fixture connects a listener to the controller's signals, and these write
 * short texts into one shared log, so the order across signals is checked as well. Frame sets the
 * time step, queues the events, starts the input frame and then updates the controller, in that
 * order. A release is reported in the frame after its event, which is why the tests end a contact
 * with an empty frame. Time, input and screen are global and are reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/TouchInputController/TouchInputController.h"

using namespace Game::TouchInputController;
using Engine::Input::InputEvent;
using Engine::Scene::Vec3;

namespace {

// Positions are in pixels. The finger id ties the events of one contact together, so a Move or Up
// must carry the id of its Down.
InputEvent Touch(InputEvent::Kind kind, int finger, float x, float y) {
    InputEvent event;
    event.kind = kind;
    event.fingerId = finger;
    event.position = {x, y};
    return event;
}
InputEvent Down(float x, float y, int finger = 0) {
    return Touch(InputEvent::Kind::TouchDown, finger, x, y);
}
InputEvent Move(float x, float y, int finger = 0) {
    return Touch(InputEvent::Kind::TouchMove, finger, x, y);
}
InputEvent Up(float x, float y, int finger = 0) {
    return Touch(InputEvent::Kind::TouchUp, finger, x, y);
}

// The format keeps six significant digits and drops trailing zeros, so 250 / 3 reads "83.3333" and
// 10 reads "10". z is left out.
std::string Text(Vec3 v) {
    return fmt::format("({:g}, {:g})", v.x, v.y);
}

// A 1000 x 1000 screen, so that 50 pixels are the drag threshold of 0.05.
class TouchInputTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Time::Reset();
        Engine::Input::Input::Instance().Reset();
        Engine::Render::Screen::SetSize(1000, 1000);
        Make({});
    }
    // The controller goes first, while the input and time it works with are still as the test left
    // them.
    void TearDown() override {
        controller.reset();
        Engine::Input::Input::Instance().Reset();
        Engine::Render::Screen::Reset();
        Engine::Runtime::Time::Reset();
    }

    // Replaces the controller and connects the log to the new one, so a test can start over with
    // other settings. The log is emptied; `corrections` and `angles` are not and would run on.
    void Make(TouchInputSettings settings) {
        controller = std::make_unique<TouchInputController>(settings);
        log.clear();
        auto& c = *controller;
        keep.clear();
        // The returned connections are stored in `keep` so that they live as long as the test
        // needs the listeners.
        keep.push_back(c.OnFingerDown.Connect([this](Vec3 p) { log.push_back("down " + Text(p)); }));
        keep.push_back(c.OnFingerUp.Connect([this] { log.push_back("up"); }));
        keep.push_back(c.OnInputClick.Connect([this](Vec3 p, bool twice, bool longTap) {
            log.push_back(
                fmt::format("click {}{}{}", Text(p), twice ? " double" : "", longTap ? " long" : ""));
        }));
        keep.push_back(c.OnLongTapProgress.Connect([this](float) { log.push_back("progress"); }));
        keep.push_back(c.OnDragStart.Connect([this](Vec3 p, bool longTap) {
            log.push_back("drag start " + Text(p) + (longTap ? " long" : ""));
        }));
        keep.push_back(c.OnDragUpdate.Connect([this](Vec3, Vec3 p, Vec3 correction) {
            corrections.push_back(correction.x);
            log.push_back("drag " + Text(p));
        }));
        keep.push_back(c.OnDragStop.Connect(
            [this](Vec3 p, Vec3 momentum) { log.push_back("drag stop " + Text(p) + " " + Text(momentum)); }));
        keep.push_back(
            c.OnPinchStart.Connect([this](Vec3, Vec3, Vec3, float) { log.push_back("pinch start"); }));
        keep.push_back(c.OnPinchUpdateExtended.Connect([this](PinchUpdateData data) {
            angles.push_back(data.PinchAngleDelta);
            log.push_back("pinch");
        }));
        keep.push_back(c.OnPinchStop.Connect([this] { log.push_back("pinch stop"); }));
        keep.push_back(c.OnTick.Connect([this] { log.push_back("tick"); }));
    }

    // One frame of `seconds` with the given raw events.
    void Frame(float seconds, std::initializer_list<InputEvent> events = {}) {
        // Time and input must both have moved to the new frame before the controller looks at
        // them. Events passed together fall into the same frame, which is how two fingers land at
        // once.
        Engine::Runtime::Time::BeginFrame(seconds);
        for (const auto& event : events) Engine::Input::Input::Instance().Enqueue(event);
        Engine::Input::Input::Instance().BeginFrame();
        // A listener may have destroyed the controller in an earlier frame.
        if (controller) controller->Update();
    }
    // The events of the log other than ticks and long-tap progress.
    std::vector<std::string> Gestures() const {
        std::vector<std::string> out;
        for (const auto& entry : log)
            if (entry != "tick" && entry != "progress") out.push_back(entry);
        return out;
    }

    std::unique_ptr<TouchInputController> controller;
    std::vector<Engine::Runtime::Connection> keep;
    std::vector<std::string> log;
    std::vector<float> corrections;
    std::vector<float> angles;
};

// The four frames give down; progress; progress; then click and up, with a tick closing each. The
// third frame holds the release but still reports progress, as the end of the contact is noticed
// one frame later.
TEST_F(TouchInputTest, ATapReportsDownProgressClickAndUpEachWithItsTick) {
    Frame(0.1f, {Down(100, 200)});
    Frame(0.1f);
    Frame(0.1f, {Up(100, 200)});
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"down (100, 200)", "tick", "progress", "tick", "progress",
                                             "tick", "click (100, 200)", "up", "tick"}));
}

TEST_F(TouchInputTest, ClicksAreDoubleWithinTheThresholdAndLongPastIt) {
    struct Case {
        const char* name;
        bool longTapStartsDrag;
        float pause;  // between the two taps
        float hold;   // of the second tap
        const char* second;
    };
    // The first two rows differ in the pause: 0.1 s makes a double click, 0.6 s does not. The last
    // two hold for 0.8 s, past the click duration of 0.7 s, and differ in whether a long tap
    // starts a drag.
    const Case cases[] = {
        {"quick second tap", true, 0.1f, 0.1f, "click (10, 10) double"},
        {"slow second tap", true, 0.6f, 0.1f, "click (10, 10)"},
        {"long press starts a drag", true, 1.f, 0.8f, "drag start (10, 10) long"},
        {"long press clicks", false, 1.f, 0.8f, "click (10, 10) long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchInputSettings settings;
        settings.LongTapStartsDrag = c.longTapStartsDrag;
        Make(settings);
        // The first tap comes early after start-up and is a single click all the same.
        Frame(0.05f, {Down(10, 10)});
        Frame(0.05f, {Up(10, 10)});
        Frame(0.05f);
        Frame(c.pause);
        Frame(0.05f, {Down(10, 10)});
        Frame(c.hold);
        Frame(0.05f, {Up(10, 10)});
        Frame(0.05f);
        const auto gestures = Gestures();
        const std::string all = fmt::format("{}", fmt::join(gestures, " | "));
        // The first tap fills entries 0 to 2 with down, click and up, and the second press is
        // entry 3. Entry 4 is therefore what the second tap became.
        ASSERT_GE(gestures.size(), 6u) << all;
        EXPECT_EQ(gestures[1], "click (10, 10)") << all;
        EXPECT_EQ(gestures[4], c.second) << all;
        // An expected text starting with 'c' is a click, so two clicks are due in total; a drag
        // leaves just the first tap's.
        EXPECT_EQ(std::count_if(gestures.begin(), gestures.end(),
                                [](const std::string& g) { return g.starts_with("click"); }),
                  c.second[0] == 'c' ? 2 : 1)
            << all;
    }
}

TEST_F(TouchInputTest, ADragHandsOverTheDistanceMovedBeforeItWasRecognisedDuringATenthOfASecond) {
    Frame(0.02f, {Down(500, 500)});
    Frame(0.02f, {Move(520, 500)});  // 0.02 of the screen: not yet a drag
    // 100 of 1000 pixels is 0.1 of the screen, past the threshold of 0.05. The drag is reported
    // from 520, the last position before it was recognised, not from the touch at 500.
    Frame(0.02f, {Move(600, 500)});
    for (int i = 1; i <= 5; ++i) Frame(0.02f, {Move(600.f + 10.f * static_cast<float>(i), 500)});
    // Movements of 80, then 10 per frame, the release too; the last five are all 10.
    Frame(0.02f, {Up(660, 500)});
    Frame(0.02f);
    const auto gestures = Gestures();
    ASSERT_GE(gestures.size(), 3u);
    EXPECT_EQ(gestures[1], "drag start (520, 500)");
    // The last entry is the finger-up, so the drag stop is the one before it.
    EXPECT_EQ(gestures[gestures.size() - 2], "drag stop (660, 500) (10, 0)");
    EXPECT_EQ(std::count(gestures.begin(), gestures.end(), "click (660, 500)"), 0);
    // D = 20 pixels, handed over at 10 x the dragged time until 0.1 s.
    const std::vector<float> expected{4.f, 8.f, 12.f, 16.f, 20.f, 20.f, 20.f};
    ASSERT_EQ(corrections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(corrections[i], expected[i], 1e-3f) << i;
}

TEST_F(TouchInputTest, MomentumIsTheMeanOfTheLastFiveMovements) {
    Frame(0.02f, {Down(0, 0)});
    Frame(0.02f, {Move(100, 0)});
    // The steps differ so that the size of the window shows: (4 + 5 + 6 + 7 + 8) / 5 = 6. Taking
    // in the 3 as well would give 5.5, and the opening jump of 100 far more.
    const float steps[] = {1, 2, 3, 4, 5, 6, 7};
    float x = 100;
    for (float step : steps) {
        x += step;
        Frame(0.02f, {Move(x, 0)});
    }
    // The release moves 8 more: the last five are 4 to 8.
    Frame(0.02f, {Up(x + 8, 0)});
    Frame(0.02f);
    const auto gestures = Gestures();
    EXPECT_EQ(gestures[gestures.size() - 2], fmt::format("drag stop ({:g}, 0) (6, 0)", x + 8));
}

TEST_F(TouchInputTest, TwoFingersTurningAQuarterCounterClockwiseGivePlusNinety) {
    Frame(0.02f, {Down(400, 500, 1), Down(600, 500, 2)});
    // The line from finger 1 to finger 2 turns from (200, 0) to (0, 200), which is +90 with y
    // pointing up. The next frame stretches it to (0, 400) with the direction unchanged, and the
    // last brings back (200, 0), hence -90.
    Frame(0.02f, {Move(500, 400, 1), Move(500, 600, 2)});  // a quarter turn
    Frame(0.02f, {Move(500, 300, 1), Move(500, 700, 2)});  // apart without turning
    Frame(0.02f, {Move(400, 500, 1), Move(600, 500, 2)});  // a quarter turn clockwise
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], 90.f, 1e-3f);
    EXPECT_EQ(angles[1], 0.f);
    EXPECT_NEAR(angles[2], -90.f, 1e-3f);
    // One finger left on the board drags on; no click comes of the contact.
    Frame(0.02f, {Up(600, 500, 2)});
    Frame(0.02f);
    // Finger 1 was left at 400. It moves 50 pixels here and 50 more with its release, so the mean
    // movement at the drag stop is 50.
    Frame(0.02f, {Move(450, 500, 1)});
    Frame(0.02f, {Up(500, 500, 1)});
    Frame(0.02f);
    const auto gestures = Gestures();
    EXPECT_EQ(gestures.front(), "pinch start");
    EXPECT_NE(std::find(gestures.begin(), gestures.end(), "pinch stop"), gestures.end());
    EXPECT_NE(std::find(gestures.begin(), gestures.end(), "drag start (400, 500)"), gestures.end());
    // The contact began as a pinch: no finger-down was announced, so no finger-up follows.
    EXPECT_EQ(gestures.back(), "drag stop (500, 500) (50, 0)");
    for (const auto& entry : gestures) EXPECT_EQ(entry.find("click"), std::string::npos) << entry;
}

TEST_F(TouchInputTest, UnusualStreamsGiveNoStrayGestures) {
    // Three fingers at once are no pinch: the first touch is pressed, then dragged.
    Frame(0.02f, {Down(0, 0, 1), Down(300, 0, 2), Down(600, 0, 3)});
    // Half a second is still below the 0.7 s of a long tap, so the movement decides and the drag
    // is a plain one.
    Frame(0.5f, {Move(200, 0, 1)});
    // A frame of zero length must still report its movement. The release adds a movement of 0, so
    // the momentum is (200 + 50 + 0) / 3 = 83.3333.
    Frame(0.f, {Move(250, 0, 1)});
    Frame(0.02f, {Up(250, 0, 1), Up(300, 0, 2), Up(600, 0, 3)});
    Frame(0.02f);
    EXPECT_EQ(Gestures(), (std::vector<std::string>{"down (300, 0)", "drag start (0, 0)", "drag (200, 0)",
                                                    "drag (250, 0)", "drag (250, 0)",
                                                    "drag stop (250, 0) (83.3333, 0)", "up"}));
    // A finger lost between frames (no release seen) ends the contact like a release.
    log.clear();
    Frame(0.02f, {Down(10, 10)});
    // Clears the touch without an Up event, so the controller sees the finger simply missing in
    // the next frame.
    Engine::Input::Input::Instance().Reset();
    Frame(0.02f);
    EXPECT_EQ(Gestures(), (std::vector<std::string>{"down (10, 10)", "click (10, 10)", "up"}));
}

TEST_F(TouchInputTest, ALockedContactProducesNothingAndTheLockClearsWithoutTouches) {
    // Frame is spelled out here because the lock has to be set after the touch has arrived and
    // before the controller first sees it.
    Engine::Runtime::Time::BeginFrame(0.02f);
    Engine::Input::Input::Instance().Enqueue(Down(10, 10));
    Engine::Input::Input::Instance().BeginFrame();
    controller->SetInputOnLockedArea(true);
    controller->Update();
    // 390 pixels would be a clear drag, so the empty log shows that the lock covers the whole
    // contact and not just the press.
    Frame(0.02f, {Move(400, 10)});
    Frame(0.02f, {Up(400, 10)});
    Frame(0.02f);
    EXPECT_TRUE(Gestures().empty());
    EXPECT_FALSE(controller->IsInputOnLockedArea());
    // A new contact after the lock has cleared is reported in full again.
    Frame(0.02f, {Down(20, 20)});
    Frame(0.02f, {Up(20, 20)});
    Frame(0.02f);
    EXPECT_EQ(Gestures(), (std::vector<std::string>{"down (20, 20)", "click (20, 20)", "up"}));
}

// The logging listener was connected first and still runs, then the second one destroys the
// controller in the middle of its own update. The third must not be called, and the missing "tick"
// shows that the update stopped there.
TEST_F(TouchInputTest, AListenerMayDestroyTheControllerThatOnlyItsOwnerHeld) {
    int later = 0;
    keep.push_back(controller->OnFingerDown.Connect([this](Vec3) { controller.reset(); }));
    keep.push_back(controller->OnFingerDown.Connect([&](Vec3) { ++later; }));
    Frame(0.02f, {Down(10, 10)});
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"down (10, 10)"}));
}

}  // namespace

// The shipped settings name every threshold, at the values the gestures are tuned for.
TEST(TouchInputSettings, TheShippedSettingsHoldEveryThresholdAtItsDefault) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/TouchInput/TouchInputSettings.json");
    std::stringstream text;
    text << file.rdbuf();
    // The ordered type compares the order of the keys too, so a missing, extra or moved key fails
    // the test. If the file cannot be read the text is empty and parsing throws, which fails it as
    // well.
    const auto shipped = nlohmann::ordered_json::parse(text.str());
    EXPECT_EQ(shipped, nlohmann::ordered_json::parse(Core::Json::Json::Serialize(TouchInputSettings{})));
    const auto read = Core::Json::Json::Deserialize<TouchInputSettings>(text.str());
    // Written out as a number because the comparison above would still pass if the file and the
    // default were changed together.
    EXPECT_EQ(read.ClickDurationThreshold, 0.7f);
    EXPECT_TRUE(read.LongTapStartsDrag);
}
