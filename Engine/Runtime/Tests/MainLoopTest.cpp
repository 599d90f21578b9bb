/*
 * Pins down what the main loop and Signal promise while handlers change the very list being run:
 * subscribing, unsubscribing, destroying other subscribers, throwing, or resetting the loop. Most
 * tests append to a journal or bump a counter from the handlers, step or invoke a fixed number of
 * times, then compare the exact result. The loop tests create a TestLoop first, since the loop and
 * the clock are shared by the whole process and must start out reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"

#include "Engine/Runtime/Signal.h"
#include "Engine/Runtime/TestLoop.h"

using namespace Engine::Runtime;

TEST(MainLoopTest, RunsPhasesInFrameOrderThenByOrderAndArrival) {
    TestLoop loop;
    std::vector<std::string> calls;
    // Subscribed first but expected last, so the result cannot come from arrival order alone;
    // likewise the order 10 handler arrives before the two of order 0 and still runs after them.
    auto a = loop.Loop().Subscribe(Phase::EndOfFrame, [&] { calls.push_back("end"); });
    auto b = loop.Loop().Subscribe(
        Phase::Tick, [&] { calls.push_back("tick-late-order"); }, 10);
    auto c = loop.Loop().Subscribe(Phase::Tick, [&] { calls.push_back("tick-1"); });
    auto d = loop.Loop().Subscribe(Phase::Tick, [&] { calls.push_back("tick-2"); });
    auto e = loop.Loop().Subscribe(Phase::LateTick, [&] { calls.push_back("late"); });
    auto f = loop.Loop().Subscribe(Phase::PollEvents, [&] { calls.push_back("poll"); });
    loop.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"poll", "tick-1", "tick-2", "tick-late-order", "late", "end"}));
}

TEST(MainLoopTest, SubscriptionsEndedDuringAFrameStopAtOnceAndSelfRemovalIsSafe) {
    TestLoop loop;
    int first = 0, second = 0;
    Subscription other;
    Subscription self;
    // Both subscriptions are declared beforehand so that the lambda can refer to them; they are
    // filled in before the first step runs it.
    self = loop.Loop().Subscribe(Phase::Tick, [&] {
        ++first;
        self.Reset();
        // The other handler is already in this phase's snapshot; it is skipped because the active
        // flag is read again just before each call.
        other.Reset();
    });
    other = loop.Loop().Subscribe(Phase::Tick, [&] { ++second; });
    loop.StepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    {
        // Runs in the one step inside the scope and not in the step after it, so second ends at 1.
        auto scoped = loop.Loop().Subscribe(Phase::Tick, [&] { ++second; });
        loop.Step();
    }
    loop.Step();
    EXPECT_EQ(second, 1);
}

TEST(MainLoopTest, TimeScaleScalesDeltaButNotRealtime) {
    TestLoop loop;
    Time::SetTimeScale(0.5f);
    // 60 frames of 1/60 s give 1.0 s unscaled and 0.5 s at scale 0.5; the comparison allows for
    // rounding of the float deltas.
    loop.StepFrames(60, 1.f / 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-4);
    EXPECT_EQ(Time::FrameCount(), 60);
    Time::SetTimeScale(0.f);
    loop.Step();
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.f);
}

TEST(SignalTest, DuplicatesRunTwiceAndRemoveTakesOneOccurrence) {
    Signal<int> signal;
    std::vector<int> seen;
    auto h1 = signal.Add([&](int v) { seen.push_back(v); });
    signal.Add([&](int v) { seen.push_back(v * 10); });
    signal.Add([&](int v) { seen.push_back(v); });
    signal.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 1}));
    // The third handler does the same as the first but has a handle of its own, so it stays: 2
    // then yields 20 and 2.
    EXPECT_TRUE(signal.Remove(h1));
    EXPECT_FALSE(signal.Remove(h1));
    seen.clear();
    signal(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 2}));
}

TEST(MainLoopTest, AHandlerThatThrowsAnythingIsLoggedAndTheFrameGoesOn) {
    TestLoop loop;
    Engine::Log::LogCapture log;
    int after = 0;
    // The subscriptions are kept in locals because a discarded one would end at once and its
    // handler would never run.
    auto a = loop.Loop().Subscribe(Phase::Tick, [] { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so this one reaches the catch-all branch and is logged
    // without a message of its own.
    auto b = loop.Loop().Subscribe(Phase::Tick, [] { throw 42; });
    auto c = loop.Loop().Subscribe(Phase::Tick, [&] { ++after; });
    auto d = loop.Loop().Subscribe(Phase::LateTick, [&] { ++after; });
    loop.StepFrames(2);
    // Two counting handlers, one in the same phase as the throwing ones and one in a later phase,
    // over two frames make 4.
    EXPECT_EQ(after, 4);
    EXPECT_EQ(log.Count("[MainLoop] Frame handler failed: boom"), 2);
    EXPECT_EQ(log.Count("[MainLoop] Frame handler failed: Unknown exception"), 2);
}

// The house idiom: a subscriber whose handler captures `this` and which unsubscribes in its
// destructor. Only the holder owns it, so destroying it from an earlier handler frees it.
namespace {

class LoopSubscriber {
public:
    explicit LoopSubscriber(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {
        // The handler captures this, so the object must stay at one address while subscribed; the
        // tests keep it behind a unique_ptr.
        _subscription = MainLoop::Instance().Subscribe(Phase::Tick, [this] { _journal.push_back(_name); });
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    Subscription _subscription;
};

class SignalSubscriber {
public:
    SignalSubscriber(Signal<int>& signal, std::vector<std::string>& journal, std::string name)
        : _signal(signal), _journal(journal), _name(std::move(name)) {
        _handle = _signal.Add([this](int value) { _journal.push_back(_name + std::to_string(value)); });
    }
    // Remove also marks the slot inactive, so an invoke under way skips the handler instead of
    // calling it on a destroyed object.
    ~SignalSubscriber() { _signal.Remove(_handle); }

private:
    // Used again in the destructor, so the signal must outlive the subscriber.
    Signal<int>& _signal;
    std::vector<std::string>& _journal;
    std::string _name;
    // Signal hands out handles from 1 upwards, so 0 matches no handler.
    Signal<int>::Handle _handle = 0;
};

}  // namespace

TEST(MainLoopTest, AHandlerMayDestroyALaterSubscriberThatNobodyElseHolds) {
    TestLoop loop;
    std::vector<std::string> journal;
    auto later = std::make_unique<LoopSubscriber>(journal, "later");
    // Order -1 puts this ahead of the subscriber made before it, whose entry is then in the
    // snapshot when it is destroyed.
    auto earlier = loop.Loop().Subscribe(
        Phase::Tick,
        [&] {
            journal.push_back("earlier");
            later.reset();
        },
        -1);
    auto next = std::make_unique<LoopSubscriber>(journal, "next");
    loop.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"earlier", "next", "earlier", "next"}));
}

TEST(SignalTest, AHandlerMayDestroyALaterSubscriberThatNobodyElseHolds) {
    Signal<int> signal;
    std::vector<std::string> journal;
    std::unique_ptr<SignalSubscriber> later;
    signal.Add([&](int) {
        journal.push_back("first");
        later.reset();
    });
    // Created after the first handler was added, so it comes later in the run and is gone by its
    // turn; in the second invoke the reset finds nothing to destroy.
    later = std::make_unique<SignalSubscriber>(signal, journal, "later");
    SignalSubscriber last(signal, journal, "last");
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last1", "first", "last2"}));
}

TEST(SignalTest, ClearOrDestroyingTheSignalDuringAnInvokeStopsTheLaterHandlers) {
    std::vector<std::string> journal;
    Signal<> signal;
    signal.Add([&] {
        journal.push_back("clear");
        // Clear empties the signal's own list, but the snapshot still holds this handler's slot,
        // so the running lambda stays valid.
        signal.Clear();
    });
    signal.Add([&] { journal.push_back("after clear"); });
    signal.Invoke();

    // The signal's owner goes with it, so the later handlers' captures are gone too.
    struct Owner {
        Signal<> changed;
        std::string name = "owner";
    };
    auto owner = std::make_unique<Owner>();
    owner->changed.Add([&] {
        journal.push_back("destroy");
        owner.reset();
    });
    // The raw pointer dangles once the owner is reset; the signal's destructor clears the active
    // flags, so this body is not reached.
    owner->changed.Add([&, raw = owner.get()] { journal.push_back(raw->name); });
    owner->changed.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear", "destroy"}));
}

TEST(SignalTest, ACopyHasItsOwnHandlersAndAHandlerAddedDuringAnInvokeWaits) {
    Signal<int> signal;
    std::vector<int> seen;
    auto handle = signal.Add([&](int v) { seen.push_back(v); });
    // The copy takes over the handle's value but builds a new slot, so the removal below affects
    // the original alone and only the 1 is seen.
    Signal<int> copy = signal;
    EXPECT_TRUE(signal.Remove(handle));
    copy.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(seen, std::vector<int>{1});

    Signal<> growing;
    int added = 0;
    // Each invoke adds one more inner handler: the first run only adds, the second runs that one
    // and adds another, so added is 1.
    growing.Add([&] { growing.Add([&] { ++added; }); });
    growing.Invoke();
    EXPECT_EQ(added, 0);
    growing.Invoke();
    EXPECT_EQ(added, 1);
}

// A signal replaced by a fresh one (the loop's lifecycle signals are on every reset) must not
// let a handle of the old one remove a handler added since.
TEST(SignalTest, AHandleOfAReplacedSignalRemovesNothingNew) {
    Signal<> signal;
    int runs = 0;
    auto stale = signal.Add([] {});
    // The assignment keeps the larger handle counter. The stale handle is 1 and the next handler
    // gets 2; had counting restarted, the new handler would also be 1 and Remove would take it.
    signal = Signal<>{};
    signal.Add([&] { ++runs; });
    EXPECT_FALSE(signal.Remove(stale));
    signal.Invoke();
    EXPECT_EQ(runs, 1);
}

// A loop reset by one of its own handlers ends every subscription at once, so whoever checks
// Active() to subscribe again (as the managers do) is not fooled by the frame under way.
TEST(MainLoopTest, SubscriptionsEndAtOnceWhenAHandlerResetsTheLoop) {
    TestLoop loop;
    int runs = 0;
    bool activeAfterReset = true;
    Subscription later;
    auto resetter = loop.Loop().Subscribe(
        Phase::Tick,
        [&] {
            loop.Loop().Reset();
            // The snapshot still keeps the later slot alive here, so the answer must come from its
            // flag and not from the weak pointer having expired.
            activeAfterReset = later.Active();
        },
        -1);
    later = loop.Loop().Subscribe(Phase::Tick, [&] { ++runs; });
    loop.Step();
    EXPECT_FALSE(activeAfterReset);
    EXPECT_FALSE(resetter.Active());
    EXPECT_EQ(runs, 0);
}
