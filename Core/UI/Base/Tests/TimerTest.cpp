/*
 * Drives countdowns through their label text and callbacks, with the timer and the text it writes
 * on one UI object. A countdown takes either a fixed number of seconds or a function that is
 * polled as the loop steps, and a formatter turns the seconds into text. The tests change a
 * captured variable or the time lapse, step the loop, then read the label and the counters. The
 * scene and the time lapse are shared by the whole process, so the fixture resets them to keep one
 * test from affecting the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Text.h"

namespace {

using Core::UI::Timer;
using Engine::Scene::GameObject;

// Does no clamping of its own, so -5 would give "-5s"; a label of "0s" for a negative source
// proves that the timer clamped first.
std::string Format(std::int64_t seconds) {
    return std::to_string(seconds) + "s";
}

class TimerTest : public ::testing::Test {
protected:
    // The scene is emptied before the object is created. No target is set on the timer, yet its
    // text reaches the label: it falls back to the text on its own object.
    TimerTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        auto object = GameObject::CreateUI("Timer");
        label = object->AddComponent<Engine::UI::Text>();
        timer = object->AddComponent<Timer>();
        timer->OnUpdate([this] { ++updates; }).OnComplete([this] { ++completions; });
    }
    // Runs after a failed test too. The counters are still alive here, so a callback fired during
    // the reset would still find them.
    ~TimerTest() override {
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // Declared first, so the loop exists before the constructor body touches the scene and
    // outlives the two component pointers below.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<Timer> timer;
    int updates = 0;
    int completions = 0;
};

TEST_F(TimerTest, ZeroSecondsCompletesInsideTheCall) {
    timer->Countdown(std::int64_t{0}, Format);
    // No frame has run yet, so the completion came from inside Countdown; the three frames that
    // follow must not repeat it.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label->GetText(), "0s");
    loop.StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, AtZeroTheLocaleTextReplacesTheTimeWhenItHasAKey) {
    auto locale = timer->GetGameObject()->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(label);
    // The table is empty, so the lookup falls to the function that puts the key in brackets. That
    // makes the locale text impossible to confuse with a formatted time.
    locale->SetLocalizationManager(std::make_shared<WindowTesting::StubTexts>(
        WindowTesting::StubTexts::Table{}, [](const std::string& key) { return "[" + key + "]"; }));
    timer->SetLocale(locale);
    std::int64_t remaining = 2;
    timer->Countdown([&remaining] { return remaining; }, Format);
    EXPECT_EQ(label->GetText(), "2s");
    // Two seconds remain at this point, so the key has no effect yet; the label switches in the
    // step that reads 0.
    locale->SetKey("event.ended");
    remaining = 0;
    loop.Step();
    EXPECT_EQ(label->GetText(), "[event.ended]");

    locale->SetKey("");
    timer->Countdown([] { return std::int64_t{0}; }, Format);
    EXPECT_EQ(label->GetText(), "0s");
}

TEST_F(TimerTest, NegativeRemainingShowsZeroCompletesOnceAndAgainAfterAPositiveValue) {
    // The source stays at -5 through the call and three frames, yet counts as one arrival at zero:
    // one completion and no update.
    std::int64_t remaining = -5;
    timer->Countdown([&remaining] { return remaining; }, Format);
    EXPECT_EQ(timer->Seconds(), 0);
    EXPECT_EQ(label->GetText(), "0s");
    loop.StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 0);

    // A positive value arms the completion again. 10 gives one update and leaves completions at 1;
    // the next 0 raises it to 2.
    remaining = 10;
    loop.Step();
    EXPECT_EQ(label->GetText(), "10s");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);

    remaining = 0;
    loop.Step();
    EXPECT_EQ(completions, 2);
}

TEST_F(TimerTest, CleanupDropsTheCallbacksAfterTheFirstCompletion) {
    std::int64_t remaining = 0;
    // The source starts at 0, so the first completion happens inside this call and the callbacks
    // go with it. The later 3 and 0 would otherwise add one update and a second completion.
    timer->Cleanup(true).Countdown([&remaining] { return remaining; }, Format);
    remaining = 3;
    loop.Step();
    remaining = 0;
    loop.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 0);
}

TEST_F(TimerTest, ResetFreezesTheLabel) {
    std::int64_t remaining = 5;
    timer->Countdown([&remaining] { return remaining; }, Format);
    // After this the source is no longer followed: the 0 set below neither rewrites "5s" nor
    // completes the countdown.
    timer->Reset();
    remaining = 0;
    loop.StepFrames(2);
    EXPECT_EQ(label->GetText(), "5s");
    EXPECT_EQ(completions, 0);
}

TEST_F(TimerTest, TimeLapseMovesACountdownOfSeconds) {
    timer->Countdown(std::int64_t{3600}, Format);
    EXPECT_NEAR(static_cast<double>(timer->Seconds()), 3600.0, 1.0);
    // A lapse of 1800 leaves 3600 - 1800 = 1800 seconds. The tolerance of 1 allows for the real
    // clock moving during the test. The later lapse of 7200 passes the end, so the result is 0,
    // not a negative number.
    Core::Common::TimeMachine::SetTimelapse(1800);
    loop.Step();
    EXPECT_NEAR(static_cast<double>(timer->Seconds()), 1800.0, 1.0);
    Core::Common::TimeMachine::SetTimelapse(7200);
    loop.Step();
    EXPECT_EQ(timer->Seconds(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ACompletionThatDestroysTheTimerObjectEndsTheUpdate) {
    auto object = timer->GetGameObject();
    // Replaces the handler set by the fixture; if both ran, completions would end at 2. The
    // captures are by reference, so the resets inside clear the test's own pointers.
    timer->OnComplete([&] {
        ++completions;
        Engine::Scene::DestroyImmediate(object);
        object.reset();
        label.reset();
    });
    std::weak_ptr<Timer> watch = timer;
    std::int64_t remaining = 1;
    timer->Countdown([&remaining] { return remaining; }, Format);
    // From here the test keeps just a weak pointer to the timer, and the handler gives up the
    // object and the label. The update must therefore survive losing its owner halfway.
    timer.reset();
    remaining = 0;
    loop.StepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimerTest, ATimerOnAnObjectThatNeverBecameActiveLetsItsTreeGo) {
    // Such an object is never told it is destroyed: nothing the timer holds may keep it alive.
    std::weak_ptr<GameObject> watch;
    {
        auto parent = GameObject::CreateUI("Hidden");
        // Hidden before the child is created, so the child is never active in the hierarchy.
        parent->SetActive(false);
        auto object = GameObject::CreateUI("Timer", parent);
        auto text = object->AddComponent<Engine::UI::Text>();
        auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
        auto hidden = object->AddComponent<Timer>();
        hidden->SetTarget(text);
        hidden->SetLocale(locale);
        hidden->Countdown(std::int64_t{60}, Format);
        // The text is written by Countdown itself, so it appears even though the object is
        // inactive and no frame has run.
        EXPECT_EQ(text->GetText(), "60s");
        watch = object;
        Engine::Scene::DestroyImmediate(parent);
    }
    // The strong pointers ended with the block above, so whatever still held the object now would
    // have to be inside the tree.
    loop.Step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimerTest, TheLabelUsesTheLocalizedTimeLiterals) {
    // What the localization manager does with "time.hour" and "time.minute" of its table.
    Core::Common::Time::SetLiteral(Core::Common::TimeInterval::Hour, "{0} Std.");
    Core::Common::Time::SetLiteral(Core::Common::TimeInterval::Minute, "{0} Min.");
    // 3660 seconds are one hour and one minute; the empty days and seconds are left out of the
    // text.
    timer->Countdown([] { return std::int64_t{3660}; },
                     [](std::int64_t seconds) {
                         return Core::Common::Time::Format(seconds, Core::Common::TimeFormat::d_h_m_s_short,
                                                           " ");
                     });
    // The literals are shared state. Restoring them before the check is fine because the label was
    // already written inside Countdown.
    Core::Common::Time::ResetLiterals();
    EXPECT_EQ(label->GetText(), "1 Std. 1 Min.");
}

TEST_F(TimerTest, ACompletionThatDestroysANeighbourTimerLeavesItSilent) {
    auto other = GameObject::CreateUI("Other");
    other->AddComponent<Engine::UI::Text>();
    int otherCompletions = 0;
    std::int64_t remaining = 1;
    other->AddComponent<Timer>()
        ->OnComplete([&otherCompletions] { ++otherCompletions; })
        .Countdown([&remaining] { return remaining; }, Format);
    std::weak_ptr<GameObject> watch = other;
    // Both timers read the same variable and reach zero in the same frame. The other count can
    // stay 0 only if this timer is updated first and the destroyed neighbour is then skipped in
    // that same pass.
    timer->OnComplete([&other] {
        Engine::Scene::DestroyImmediate(other);
        other.reset();
    });
    timer->Countdown([&remaining] { return remaining; }, Format);
    // Only the scene holds the timers from here on.
    timer.reset();
    label.reset();
    remaining = 0;
    loop.StepFrames(2);
    EXPECT_EQ(otherCompletions, 0);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
