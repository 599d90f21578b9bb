/*
 * Pins down the timing and callback rules of single tweens and of the manager that plays them.
 * Nearly every test builds linear tweens on local variables, steps a TestLoop in frames of 0.1 s
 * and compares the value with elapsed time over duration. The callbacks count or record calls,
 * which shows both that they ran and that they did not run again. The tweens live in a shared
 * manager, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Tween;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

constexpr float Frame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { Tweens::Clear(); }

    // A linear float tween of `value` toward `to`.
    std::shared_ptr<Tweener<float>> Linear(float& value, float to, float duration) {
        // Getter and setter hold the variable by reference, so it must outlive the tween or the
        // tween must be cleared first. The linear ease lets expected values be worked out by
        // proportion.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear);
    }

    TestLoop loop;
};

}  // namespace

TEST_F(TweenTest, ReadsTheStartAfterItsDelayAndEndsExactlyOnTheEndValue) {
    float value = 2.f;
    std::vector<std::string> calls;
    auto tween = Linear(value, 12.f, 1.f)
                     ->SetDelay(0.5f)
                     ->OnStart([&] { calls.push_back("start"); })
                     ->OnComplete([&] { calls.push_back("complete"); })
                     ->OnKill([&] { calls.push_back("kill"); });
    loop.StepFrames(3, Frame);  // 0.3 s: still waiting
    value = 4.f;                // changed during the delay: the tween starts from here
    EXPECT_TRUE(calls.empty());
    loop.StepFrames(2, Frame);  // 0.5 s: starts
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 4.f);
    loop.StepFrames(5, Frame);  // 1.0 s: half way
    // Half way from 4, not from the original 2: 4 + 0.5 * 8 = 8.
    EXPECT_NEAR(value, 8.f, 1e-4f);
    // The delay is left out: 1.0 s played less 0.5 s of waiting.
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-4f);
    loop.StepFrames(5, Frame);
    // An exact compare is possible because the last step is placed on the duration itself, not on
    // the summed deltas.
    EXPECT_EQ(value, 12.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    // More frames after the end must not repeat any callback.
    loop.StepFrames(3, Frame);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, KillSkipsCompletionAndCompleteJumpsToTheEnd) {
    float killed = 0.f, completed = 0.f;
    int killedCompletions = 0, killedKills = 0, completions = 0;
    auto a =
        Linear(killed, 10.f, 1.f)->OnComplete([&] { ++killedCompletions; })->OnKill([&] { ++killedKills; });
    auto b = Linear(completed, 10.f, 1.f)->OnComplete([&] { ++completions; });
    loop.StepFrames(3, Frame);
    a->Kill();
    b->Complete();
    EXPECT_NEAR(killed, 3.f, 1e-4f);  // stays where it was
    EXPECT_EQ(completed, 10.f);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_EQ(killedKills, 1);
    EXPECT_EQ(completions, 1);
    loop.StepFrames(20, Frame);
    EXPECT_NEAR(killed, 3.f, 1e-4f);
    EXPECT_EQ(completions, 1);
    a->Kill(true);  // already ended: nothing
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);

    // Kill(true) completes; a tween that never played still jumps to its end.
    float fresh = 0.f;
    int freshCompletions = 0;
    // No frame has run, so completing has to read the start value first and then jump to 5.
    Linear(fresh, 5.f, 1.f)->SetTarget(&fresh)->OnComplete([&] { ++freshCompletions; })->Kill(true);
    EXPECT_EQ(fresh, 5.f);
    EXPECT_EQ(freshCompletions, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;  // seconds
        float expected;
    };
    // Yoyo runs odd loops backwards, counting from 0. At 1.3 s it is 0.3 into loop 1, so 1 - 0.3
    // gives 7; at 2.2 s it is in loop 2, forwards again, giving 2. Two yoyo loops therefore end at
    // 0 and three at 10.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 5.f}, {LoopType::Restart, 2, 1.3f, 3.f},
        {LoopType::Restart, 2, 3.f, 10.f}, {LoopType::Yoyo, 2, 0.5f, 5.f},
        {LoopType::Yoyo, 2, 1.3f, 7.f},    {LoopType::Yoyo, 2, 3.f, 0.f},
        {LoopType::Yoyo, 3, 2.2f, 2.f},    {LoopType::Yoyo, 3, 5.f, 10.f},
        {LoopType::Yoyo, -1, 7.4f, 6.f},
    };
    for (const auto& c : cases) {
        TestLoop fresh;
        float value = 0.f;
        int steps = 0;
        auto tween = Linear(value, 10.f, 1.f)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; });
        // Rounded, because a float quotient such as 1.3 / 0.1 may fall just below 13 and a plain
        // cast would lose a frame.
        fresh.StepFrames(static_cast<int>(std::lround(c.at / Frame)), Frame);
        EXPECT_NEAR(value, c.expected, 1e-3f) << "loops " << c.loops << " at " << c.at;
        if (c.loops > 0 && c.at >= c.loops) {
            EXPECT_FALSE(tween->IsActive());
            // The last loop counts as a step too, even when the tween ends with it.
            EXPECT_EQ(steps, c.loops);
        }
        // Ends the endless case as well, before the value and counter it refers to go out of
        // scope.
        Tweens::Clear();
    }
}

TEST_F(TweenTest, DurationAndElapsedCountLoops) {
    float value = 0.f;
    auto tween = Linear(value, 1.f, 0.5f)->SetLoops(4, LoopType::Yoyo);
    loop.StepFrames(7, Frame);
    EXPECT_FLOAT_EQ(tween->Duration(), 2.f);
    EXPECT_FLOAT_EQ(tween->Duration(false), 0.5f);
    // 0.7 s is one whole loop of 0.5 s plus 0.2 s of the second.
    EXPECT_NEAR(tween->Elapsed(), 0.7f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(false), 0.2f, 1e-4f);
    EXPECT_EQ(tween->CompletedLoops(), 1);

    auto endless = Linear(value, 1.f, 0.5f)->SetLoops(-1);
    EXPECT_TRUE(std::isinf(endless->Duration()));
    loop.StepFrames(7, Frame);
    // One loop is done after 0.7 s, so completing cuts the endless tween to two loops. The earlier
    // tween writes the same variable, but this call writes last, so the end value 1 stands.
    endless->Complete();  // ends at the end of the loop under way
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(endless->CompletedLoops(), 2);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsRunning) {
    // Only the addresses of a and b matter here: they serve as target keys.
    int a = 0, b = 0;
    float x = 0.f, y = 0.f, z = 0.f;
    int completions = 0;
    Linear(x, 1.f, 1.f)->SetTarget(&a)->OnComplete([&] { ++completions; });
    Linear(y, 1.f, 1.f)->SetTarget(&a)->OnComplete([&] { ++completions; });
    auto other = Linear(z, 1.f, 1.f)->SetTarget(&b);
    loop.StepFrames(2, Frame);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    // Killed tweens no longer count, so a second kill by the same target finds none.
    EXPECT_EQ(Tweens::Kill(&a), 0);
    EXPECT_EQ(completions, 0);
    loop.StepFrames(3, Frame);
    // x keeps the value of its two frames, while z has run for all five.
    EXPECT_NEAR(x, 0.2f, 1e-4f);
    EXPECT_NEAR(z, 0.5f, 1e-4f);
    EXPECT_TRUE(other->IsActive());

    EXPECT_EQ(Tweens::Complete(&b), 1);
    EXPECT_EQ(z, 1.f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealtimeOnes) {
    float scaled = 0.f, real = 0.f;
    Linear(scaled, 1.f, 1.f);
    auto realtime = Linear(real, 1.f, 1.f)->SetUpdate(true);
    loop.StepFrames(2, Frame);
    Time::SetTimeScale(0.f);
    loop.StepFrames(5, Frame);
    // Only the two frames before the freeze count for the scaled tween; the realtime one has run
    // all seven.
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(real, 0.7f, 1e-4f);
    Time::SetTimeScale(0.5f);
    loop.StepFrames(2, Frame);
    // At half speed two frames add 0.1 to the scaled tween and the full 0.2 to the realtime one.
    EXPECT_NEAR(scaled, 0.3f, 1e-4f);
    EXPECT_NEAR(real, 0.9f, 1e-4f);
    EXPECT_TRUE(realtime->IsRealtime());
}

TEST_F(TweenTest, CallbacksMayKillTheirTweenAndStartNewOnesForTheNextFrame) {
    float value = 0.f, next = 0.f;
    int updates = 0;
    // Declared before the tween so the callback can refer to it; it is assigned before any frame
    // runs the callback.
    std::shared_ptr<Tween> self;
    self = Linear(value, 1.f, 1.f)->OnUpdate([&] {
        // Kills the tween from inside its own callback, so the closure must stay valid until it
        // returns.
        if (++updates == 2) self->Kill();
    });
    std::shared_ptr<Tween> chained;
    Linear(next, 1.f, 0.2f)->OnComplete([&] { chained = Linear(next, 5.f, 1.f); });
    loop.StepFrames(2, Frame);
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->IsStarted());  // added during the update: plays from the next frame
    loop.StepFrames(5, Frame);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self->IsActive());
    // The chained tween starts from the 1 that the first one reached: 1 + 0.5 * 4 = 3.
    EXPECT_NEAR(next, 3.f, 1e-4f);
}

TEST_F(TweenTest, ValueTypesIntsAndCustomEases) {
    int count = 0;
    std::vector<int> seen;
    Tweens::FromTo<int>(
        [&](int v) {
            seen.push_back(v);
            count = v;
        },
        0, 3, 1.f)
        ->SetEase(Ease::Linear);
    loop.StepFrames(10, Frame);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(seen[0], 0);  // 0.3 rounds to 0
    EXPECT_EQ(seen[1], 1);  // 0.6 rounds to 1

    float stepped = 0.f, curved = 0.f;
    Tweens::FromTo(std::function<void(const float&)>([&](const float& v) { stepped = v; }), 0.f, 10.f, 1.f)
        ->SetEase([](float t) { return t < 0.5f ? 0.f : 1.f; });
    // The curve rises to 0.5 at time 1, so at 0.4 it gives 0.2 and the value is 2.
    Linear(curved, 10.f, 1.f)->SetEase(Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 0.5f));
    loop.StepFrames(4, Frame);
    EXPECT_EQ(stepped, 0.f);
    EXPECT_NEAR(curved, 2.f, 1e-4f);  // a curve that only reaches half way
    loop.StepFrames(2, Frame);
    EXPECT_EQ(stepped, 10.f);

    // Relative tweens add to the start.
    float offset = 3.f;
    // The end is 3 + 2 = 5; without SetRelative it would be 2.
    Linear(offset, 2.f, 0.5f)->SetRelative();
    loop.StepFrames(6, Frame);
    EXPECT_EQ(offset, 5.f);
}

TEST_F(TweenTest, LinkKillsTheTweenOnceItsObjectIsGone) {
    float value = 0.f;
    bool alive = true;
    int completions = 0, kills = 0;
    Linear(value, 1.f, 1.f)->SetLink([&] { return alive; })->OnComplete([&] { ++completions; })->OnKill([&] {
        ++kills;
    });
    loop.StepFrames(2, Frame);
    // A dead link counts as a kill: the value stays put, OnKill runs and OnComplete does not.
    alive = false;
    loop.StepFrames(5, Frame);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, AFailingSetterKillsOnlyItsTweenInSafeMode) {
    Engine::Log::LogCapture capture;
    float good = 0.f;
    Tweens::FromTo<float>(
        [](float v) {
            // 0.1 on the first frame passes and 0.2 on the second throws, so the tween fails in
            // mid-play.
            if (v > 0.15f) throw std::runtime_error("target gone");
        },
        0.f, 1.f, 1.f);
    Linear(good, 1.f, 1.f);
    loop.StepFrames(5, Frame);
    EXPECT_NEAR(good, 0.5f, 1e-4f);
    // Exactly one message shows that the failed tween was not tried again on later frames.
    EXPECT_EQ(capture.Count("[Tween] A tween failed and was killed: target gone"), 1);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);

    Tweens::SetSafeMode(false);
    Tweens::FromTo<float>([](float) { throw std::runtime_error("loud"); }, 0.f, 1.f, 1.f);
    // Update is called directly so that the exception reaches this check without passing through
    // the loop.
    EXPECT_THROW(Tweens::Manager().Update(0.1f, 0.1f), std::runtime_error);
    // Safe mode is a shared setting, so it is put back for the tests that follow.
    Tweens::SetSafeMode(true);
    // The throwing tween is gone even though its exception escaped; the good one is left.
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);
}

TEST_F(TweenTest, ClearEndsEverythingSilentlyButReleasesWaiters) {
    float value = 0.f;
    int kills = 0;
    std::vector<bool> finished;
    auto tween = Linear(value, 1.f, 1.f)->OnKill([&] { ++kills; });
    tween->WhenFinished([&](bool completed) { finished.push_back(completed); });
    Tweens::SetCapacity(300, 100);
    EXPECT_EQ(Tweens::Manager().TweenCapacity(), 300);
    loop.Step(Frame);
    Tweens::Clear();
    EXPECT_EQ(kills, 0);
    // The waiter hears false, meaning ended without completing, although OnKill was skipped.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    // Clear also undoes the capacity set above.
    EXPECT_EQ(Tweens::Manager().TweenCapacity(), TweenManager::DefaultTweenCapacity);

    // A finished tween reports at once to late listeners.
    tween->WhenFinished([&](bool completed) { finished.push_back(completed); });
    EXPECT_EQ(finished.size(), 2u);

    // KillAll runs OnKill.
    Linear(value, 1.f, 1.f)->OnKill([&] { ++kills; });
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, PausedTweensHoldAndTheManagerSurvivesALoopReset) {
    float value = 0.f;
    auto tween = Linear(value, 1.f, 1.f);
    loop.Step(Frame);
    tween->Pause();
    loop.StepFrames(3, Frame);
    // The pause keeps the 0.1 s already played, and playing on continues from there.
    EXPECT_NEAR(value, 0.1f, 1e-4f);
    tween->Play();
    loop.Step(Frame);
    EXPECT_NEAR(value, 0.2f, 1e-4f);

    // A reset loop drops the old world's tweens without calling them; new ones play.
    int staleCalls = 0;
    // Counts both kinds of call, so either an update or a kill of the dropped tween would show.
    Linear(value, 5.f, 1.f)->OnKill([&] { ++staleCalls; })->OnUpdate([&] { ++staleCalls; });
    TestLoop next;
    float fresh = 0.f;
    Linear(fresh, 1.f, 1.f);
    next.StepFrames(5, Frame);
    EXPECT_NEAR(fresh, 0.5f, 1e-4f);
    EXPECT_EQ(staleCalls, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);
}
