/*
 * Drives the stop watch with simulated half-second frames and checks its reading, pause state and
 * open request count. Window, advert and application events go through a real dispatcher attached
 * to the container, so the handler table is exercised along with the arithmetic; Pause, Resume,
 * Begin and Crown are called directly. Since releases land one frame after they are sent, many
 * expected times differ from the round figure by exactly one Frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/UI/Windows/WindowEvent.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/CoreKernel/Timer/GamePlayStopWatch.h"

namespace {

using Core::Events::ApplicationEventSignal;
using Core::Interface::Advert::AdvertEvent;
using Core::Interface::Advert::AdvertType;
using Core::UI::WindowEvent;
using Game::CoreKernel::Timer::GamePlayStopWatch;

class TestWindowModel final : public Core::UI::WindowModel {
public:
    TestWindowModel() : WindowModel("Test/Window") {}
};

// Half a second is exact in binary floating point, so summed frames land on the whole seconds the
// tests use.
constexpr float Frame = 0.5f;

struct StopWatchTest : ::testing::Test {
    ~StopWatchTest() override { root->Teardown(); }

    // Steps frames of half a second until the game time reads `seconds`.
    void At(float seconds) {
        while (Engine::Runtime::Time::TimeSinceStart() < seconds - 1e-4) loop.Step(Frame);
    }
    // Sends the window's event as the dispatcher would deliver it; it does not touch the model's
    // hide completion source, which tests resolve separately.
    void Window(const char* phase, const std::shared_ptr<TestWindowModel>& model) {
        dispatcher->Dispatch(WindowEvent(phase, typeid(TestWindowModel), model));
    }
    void Advert(const char* type, AdvertType advert) {
        dispatcher->Dispatch(AdvertEvent(type, advert, "level_end", true));
    }
    void Signal(const char* type) { dispatcher->Dispatch(Core::Events::SignalEvent(type)); }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher = Core::Events::AttachEventLayer(*root);
    // Declared after the dispatcher because members initialize in order: the event layer has to be
    // attached to the container before the watch is created in it.
    std::shared_ptr<GamePlayStopWatch> watch = root->Instantiate<GamePlayStopWatch>();
};

TEST_F(StopWatchTest, AShownWindowIsTakenOffThePlayTimeOneFrameLate) {
    EXPECT_FLOAT_EQ(watch->Elapsed(), 0.f);
    At(3.f);
    EXPECT_FLOAT_EQ(watch->Elapsed(), 3.f) << "before Begin it reads the game time";

    At(4.f);
    watch->Begin();
    At(14.f);
    auto window = std::make_shared<TestWindowModel>();
    Window(WindowEvent::SHOW_INITIATION, window);
    EXPECT_TRUE(watch->IsPaused());
    At(19.f);
    // Frozen at the moment of the show: 14 - 4 = 10, although five more seconds have passed.
    EXPECT_FLOAT_EQ(watch->Elapsed(), 10.f);
    Window(WindowEvent::HIDE_COMPLETION, window);
    // The hide phase ends after the event has already released the hold, so this second path must
    // not release again.
    window->HideCompletionSource->TrySetResult();
    EXPECT_TRUE(watch->IsPaused()) << "the release waits for the next frame";
    loop.Step(Frame);
    EXPECT_FALSE(watch->IsPaused());
    At(24.f);
    watch->Crown();
    // The pause ran from 14 to 19.5, one frame beyond the hide, so 20 seconds since Begin less 5.5
    // leaves 14.5.
    EXPECT_FLOAT_EQ(watch->Elapsed(), 15.f - Frame);
    At(30.f);
    EXPECT_FLOAT_EQ(watch->Elapsed(), 15.f - Frame);
}

// Each case sends its requests and releases at 10 s, a frame apart, after a Begin at 0 s,
// and reads the watch at 20 s.
struct RequestCase {
    const char* name;
    // Receives the fixture, so it acts on whichever watch and dispatcher are swapped in at the
    // time.
    std::function<void(StopWatchTest&)> send;
    bool paused;
    // The reading expected at 20 s: 10 if the watch stopped at 10 s and stayed so, 20 if it did
    // not stop.
    float elapsed;
};

TEST_F(StopWatchTest, RequestsNestAndExtraReleasesAreAbsorbed) {
    const auto pause = [](StopWatchTest& t) { t.watch->Pause(); };
    const auto resume = [](StopWatchTest& t) { t.watch->Resume(); };
    const std::vector<RequestCase> cases = {
        {"two requests, one release",
         [&](StopWatchTest& t) {
             // Two requests less one release leave one open, so the watch stays stopped at 10.
             pause(t);
             pause(t);
             resume(t);
         },
         true, 10.f},
        {"a release without a request", resume, false, 20.f},
        {"a release too many, then a request",
         [&](StopWatchTest& t) {
             // The unmatched release must land first, hence the step; the count stays at 0 and the
             // request at 10.5 s still stops the watch.
             resume(t);
             t.loop.Step(Frame);
             pause(t);
         },
         true, 10.f + Frame},
        {"banner ad",
         [](StopWatchTest& t) {
             // Banners leave play running, so neither their start nor their end changes the count.
             t.Advert(AdvertEvent::DISPLAY, AdvertType::Banner);
             t.Advert(AdvertEvent::DISPLAYED, AdvertType::Banner);
         },
         false, 20.f},
        {"banner ad shown only", [](StopWatchTest& t) { t.Advert(AdvertEvent::DISPLAY, AdvertType::Banner); },
         false, 20.f},
        {"interstitial shown",
         [](StopWatchTest& t) { t.Advert(AdvertEvent::DISPLAY, AdvertType::Interstitial); }, true, 10.f},
        {"rewarded ad shown and done",
         [](StopWatchTest& t) {
             // Both events come in the same frame, yet the pause lasts until the release lands at
             // 10.5 s, which costs one Frame.
             t.Advert(AdvertEvent::DISPLAY, AdvertType::Rewarded);
             t.Advert(AdvertEvent::DISPLAYED, AdvertType::Rewarded);
         },
         false, 20.f - Frame},
        {"unfocus and pause, one return",
         [](StopWatchTest& t) {
             // Losing focus and being paused count as two requests, so the single return leaves
             // one open.
             t.Signal(ApplicationEventSignal::UNFOCUS);
             t.Signal(ApplicationEventSignal::PAUSE);
             t.Signal(ApplicationEventSignal::RESUME);
         },
         true, 10.f},
        {"unfocus and pause, both returns",
         [](StopWatchTest& t) {
             // Both releases land in the same next frame, so the pair costs one Frame, not two.
             t.Signal(ApplicationEventSignal::UNFOCUS);
             t.Signal(ApplicationEventSignal::PAUSE);
             t.Signal(ApplicationEventSignal::RESUME);
             t.Signal(ApplicationEventSignal::FOCUS);
         },
         false, 20.f - Frame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::TestLoop fresh;
        auto rootHere = Engine::Container::Container::CreateRoot();
        auto dispatcherHere = Core::Events::AttachEventLayer(*rootHere);
        // Swapped into the fixture so that the helpers and the case's `send` reach this round's
        // objects. They are swapped back before this round's container is torn down, leaving the
        // fixture its own.
        std::swap(dispatcher, dispatcherHere);
        auto watchHere = rootHere->Instantiate<GamePlayStopWatch>();
        std::swap(watch, watchHere);
        watch->Begin();
        At(10.f);
        c.send(*this);
        At(20.f);
        EXPECT_EQ(watch->IsPaused(), c.paused);
        EXPECT_NEAR(watch->Elapsed(), c.elapsed, 1e-4);
        // Surplus releases must not push the count below zero.
        EXPECT_GE(watch->OpenRequests(), 0);
        std::swap(watch, watchHere);
        std::swap(dispatcher, dispatcherHere);
        rootHere->Teardown();
    }
}

TEST_F(StopWatchTest, ACrownDuringAPauseFixesTheReadingWithThePauseIncluded) {
    watch->Begin();
    At(5.f);
    watch->Pause();
    At(8.f);
    // The pause is still open, so the three seconds from 5 to 8 are not taken off and the reading
    // is 8 - 0.
    watch->Crown();
    // Lands after the crown: the count drops, but the start is not moved.
    watch->Resume();
    At(12.f);
    EXPECT_FLOAT_EQ(watch->Elapsed(), 8.f);
    // A later Begin moves the start but the watch stays crowned.
    watch->Begin();
    // The crown stays at 8 while the start is now 12, giving 8 - 12 = -4.
    EXPECT_FLOAT_EQ(watch->Elapsed(), -4.f);
    watch->Pause();
    // A new request is counted but cannot change a crowned reading.
    EXPECT_FLOAT_EQ(watch->Elapsed(), -4.f);
}

// A window hidden during its show or destroyed while shown sends no hide completion event:
// the end of its hide completion phase releases its request instead, and only once.
TEST_F(StopWatchTest, AWindowReleasesItsRequestWhenItsHidingEndsInAnyWay) {
    watch->Begin();
    watch->Pause();  // held throughout, so that a double release would show
    auto hiddenEarly = std::make_shared<TestWindowModel>();
    auto destroyed = std::make_shared<TestWindowModel>();
    auto closed = std::make_shared<TestWindowModel>();
    for (const auto& window : {hiddenEarly, destroyed, closed}) Window(WindowEvent::SHOW_INITIATION, window);
    // One direct pause and three windows.
    EXPECT_EQ(watch->OpenRequests(), 4);

    // Cancelling the hide phase ends the wait with an exception, which the watch treats like any
    // other end.
    hiddenEarly->HideCompletionSource->TrySetCanceled();
    destroyed->Destroy();  // as a window view does with its model when it goes
    // The watch holds the model weakly, so the test's pointer can go while the window's hold is
    // still being settled.
    destroyed.reset();
    Window(WindowEvent::HIDE_COMPLETION, closed);
    closed->HideCompletionSource->TrySetResult();
    // The hold was removed by the first event, so this one finds nothing to release.
    Window(WindowEvent::HIDE_COMPLETION, closed);  // a stray second event
    loop.Step(Frame);
    // From 4 requests the three windows give back one each, leaving the direct pause. A double
    // release would show as 0.
    EXPECT_EQ(watch->OpenRequests(), 1);
    EXPECT_TRUE(watch->IsPaused());
    watch->Resume();
    loop.Step(Frame);
    EXPECT_EQ(watch->OpenRequests(), 0);
    EXPECT_FALSE(watch->IsPaused());
}

TEST_F(StopWatchTest, AWatchGoneBeforeItsReleasesLandIsLeftAlone) {
    auto window = std::make_shared<TestWindowModel>();
    Window(WindowEvent::SHOW_INITIATION, window);
    watch->Pause();
    // Leaves a release waiting for the next frame when the watch goes; the window's hide task is
    // waiting as well.
    watch->Resume();
    std::weak_ptr<GamePlayStopWatch> gone = watch;
    watch.reset();
    root->Teardown();
    EXPECT_TRUE(gone.expired()) << "pending releases do not keep the watch";
    // Wakes the hide task after the watch has gone. The frames that follow let both tasks run to
    // their end, where locking the weak pointer yields nothing.
    window->HideCompletionSource->TrySetResult();
    loop.StepFrames(2, Frame);
}

}  // namespace
