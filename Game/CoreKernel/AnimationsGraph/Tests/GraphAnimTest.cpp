/*
 * Checks the life cycle of an animation and the routines it is built from: interpolation, shake,
 * splines, waits, limits, parallel runs and instantiation. The fixture's Run hands a routine to a
 * real runner, which takes the first step at once, and FramesUntil then advances the test clock
 * and counts frames until the routine ends. Other tests call MoveNext directly when one step is
 * enough to see the result or the exception. Frame lengths are mostly fractions such as 0.25 or
 * 0.5 that floats hold exactly, so the expected frame counts do not hang on rounding.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/Easing.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/IGraphViewContext.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/EngineRoutines.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"

namespace {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
using Game::CoreKernel::AnimationsGraph::GraphAnim;
using Game::CoreKernel::AnimationsGraph::Animations::Easing;
using Game::CoreKernel::AnimationsGraph::Routines::StepRoutinePtr;
namespace Routines = Game::CoreKernel::AnimationsGraph::Routines;

// Plays a routine given by the test, or runs for ever; notes CompleteImmediately.
class EndlessAnim final : public GraphAnim {
public:
    // The default of 0 is not a usable limit and selects the standard ten seconds.
    float limit = 0.f;
    bool unlimited = false;
    bool failOnComplete = false;
    int completed = 0;
    // Left empty, it makes Play fall back to the endless routine.
    std::function<StepRoutinePtr()> play;

    float TimeLimit() const override { return limit; }
    bool DisableTimeLimit() const override { return unlimited; }
    StepRoutinePtr Play() override { return play ? play() : Routines::MakeStepRoutine(&Forever); }
    // Counts before it throws, so a failed completion is still counted.
    void CompleteImmediately() override {
        ++completed;
        if (failOnComplete) throw std::runtime_error("complete failed");
    }

private:
    static Routines::StepCoroutine Forever() {
        while (true) co_yield Routines::Next;
    }
};

// Holds the clock and the runner that the tests share. Members are destroyed in reverse order, so
// the runner goes before the loop.
class GraphAnimTest : public ::testing::Test {
protected:
    // The scene manager is a single instance for the whole process, so objects left by one test
    // would otherwise be met by the next.
    ~GraphAnimTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Runs the routine on the engine's runner (its first step at once); true once it ended.
    std::shared_ptr<bool> Run(StepRoutinePtr routine) {
        // The flag is shared because the end callback lives inside the running routine and may
        // outlast the caller's copy. The single `handle` member keeps just the latest run.
        auto ended = std::make_shared<bool>(false);
        handle = runner.Start(Routines::RunOnEngine(std::move(routine), [ended] { *ended = true; }));
        return ended;
    }
    // Frames stepped until `ended` (at most `budget`).
    int FramesUntil(const std::shared_ptr<bool>& ended, float dt, int budget = 10000) {
        // Tests the flag before stepping, so a routine that ended on its first step counts 0
        // frames. An endless routine returns the budget, which fails the expected count and does
        // not hang the test.
        int frames = 0;
        while (!*ended && frames < budget) {
            loop.Step(dt);
            ++frames;
        }
        return frames;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Tasks::RoutineRunner runner;
    Engine::Tasks::RoutineHandle handle;
};

// The limit is passed only when the elapsed time exceeds it. Zero, negative and NaN limits count
// as unset and give ten seconds.
TEST_F(GraphAnimTest, TimeLimitIsStrictAndDefaultsToTenSeconds) {
    struct Case {
        float limit;
        float expected;
    };
    // NaN fails every ordered comparison, so a limit test must be written to send it to the
    // default as well.
    for (Case c : {Case{0.f, 10.f}, Case{-3.f, 10.f}, Case{std::numeric_limits<float>::quiet_NaN(), 10.f},
                   Case{2.f, 2.f}}) {
        // A fresh capture for each case keeps the count of 1 from including the timeout of an
        // earlier case.
        Engine::Log::LogCapture log;
        auto anim = std::make_shared<EndlessAnim>();
        anim->limit = c.limit;
        bool aborted = false;
        anim->OnEnd.Add([&](const std::shared_ptr<GraphAnim>&, bool a) { aborted = a; });
        auto ended = Run(anim->Start());
        // At exactly the abort time it goes on; the first step past it fails.
        loop.StepFrames(static_cast<int>(c.expected / 0.5f), 0.5f);
        EXPECT_FALSE(*ended) << c.limit;
        loop.Step(0.5f);
        EXPECT_TRUE(*ended) << c.limit;
        char text[96];
        // The message carries the limit in effect, not the one set: an unset limit prints
        // 10.00sec.
        std::snprintf(text, sizeof text, "Animation timeout! AnimationType: EndlessAnim, timeLimit: %.2fsec",
                      c.expected);
        EXPECT_EQ(log.Count(text), 1) << c.limit;
        // The start routine does not report the end; the node stops the animation.
        EXPECT_EQ(anim->State(), 1);
        EXPECT_FALSE(aborted);
    }

    auto unlimited = std::make_shared<EndlessAnim>();
    unlimited->unlimited = true;
    auto ended = Run(unlimited->Start());
    // 80 steps of 0.5 make 40 seconds, four times the default limit.
    loop.StepFrames(80, 0.5f);
    EXPECT_FALSE(*ended);
}

// An animation reports at most one start and one end. A natural end gives false to the listeners,
// and a Stop before that gives true.
TEST_F(GraphAnimTest, StartsAndEndsOnceWhateverTheOrderOfStartAndStop) {
    std::vector<std::string> notes;
    auto watch = [&](GraphAnim& anim) {
        anim.OnStart.Add([&](const std::shared_ptr<GraphAnim>&) { notes.push_back("start"); });
        anim.OnEnd.Add(
            [&](const std::shared_ptr<GraphAnim>&, bool a) { notes.push_back(a ? "abort" : "end"); });
    };

    auto played = std::make_shared<EndlessAnim>();
    played->play = [] { return GraphAnim::WaitForFrames(2); };
    watch(*played);
    auto ended = Run(played->Start());
    EXPECT_EQ(FramesUntil(ended, 0.1f), 2);
    played->Stop();
    // The end was already reported by the first run, so this second Start finishes on its first
    // step and adds no note.
    EXPECT_TRUE(*Run(played->Start()));
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "end"}));
    // An animation that ran to its end has nothing left to jump to, so CompleteImmediately is not
    // called.
    EXPECT_EQ(played->completed, 0);

    notes.clear();
    auto unstarted = std::make_shared<EndlessAnim>();
    watch(*unstarted);
    // Stopping before the start still completes the animation and reports an abort, without a
    // start note. The later Start then has nothing to play.
    unstarted->Stop();
    EXPECT_TRUE(*Run(unstarted->Start()));
    EXPECT_EQ(notes, std::vector<std::string>{"abort"});
    EXPECT_EQ(unstarted->completed, 1);

    // Stopped while running: the start routine steps the animation no further.
    notes.clear();
    auto running = std::make_shared<EndlessAnim>();
    int steps = 0;
    running->play = [&steps] {
        return Routines::MakeStepRoutine([&steps]() -> Routines::StepCoroutine {
            while (true) {
                ++steps;
                co_yield Routines::Next;
            }
        });
    };
    watch(*running);
    ended = Run(running->Start());
    running->Stop();
    loop.Step(0.1f);
    EXPECT_TRUE(*ended);
    // The one step is the one Run takes at once. After Stop, the next frame ends the start routine
    // without touching the animation's routine again.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "abort"}));

    // A failing completion still reports the end first.
    notes.clear();
    auto failing = std::make_shared<EndlessAnim>();
    failing->failOnComplete = true;
    watch(*failing);
    // The exception reaches the caller of Stop, yet the listeners have been told by then, so
    // whoever waits for the end is not left hanging.
    EXPECT_THROW(failing->Stop(), std::runtime_error);
    EXPECT_EQ(notes, std::vector<std::string>{"abort"});
}

// Listeners may release the objects that are being used to call them, so the end report has to
// keep the animation alive until it is through.
TEST_F(GraphAnimTest, EndListenersMayDropTheAnimationAndItsNeighbours) {
    // The run's routine is the only owner; a listener destroys its neighbour listener.
    auto anim = std::make_shared<EndlessAnim>();
    anim->play = [] { return GraphAnim::WaitForFrames(1); };
    auto neighbour = std::make_shared<int>(0);
    std::weak_ptr<int> watched = neighbour;
    std::vector<std::string> notes;
    anim->OnEnd.Add([&](const std::shared_ptr<GraphAnim>&, bool) {
        notes.push_back("first");
        neighbour.reset();
    });
    // Runs after the first listener, which has already released the watched object, so it returns
    // early and adds no note.
    Engine::Runtime::Connection second = anim->OnEnd.Connect([&](const std::shared_ptr<GraphAnim>&, bool) {
        if (watched.expired()) return;
        notes.push_back("second");
    });
    std::weak_ptr<GraphAnim> alive = anim;
    auto ended = Run(anim->Start());
    // From here the running routine alone owns the animation. `alive` expiring shows that the
    // routine lets go of it once it ends.
    anim.reset();
    EXPECT_EQ(FramesUntil(ended, 0.1f), 1);
    EXPECT_EQ(notes, std::vector<std::string>{"first"});
    EXPECT_TRUE(alive.expired());

    // Stop through a listener that drops the last owner.
    auto holder = std::make_shared<EndlessAnim>();
    // The listener clears `holder` during the call, so Stop is called through a plain pointer.
    // That pointer may not be used once Stop returns, as the animation can be gone.
    GraphAnim* raw = holder.get();
    int ends = 0;
    holder->OnEnd.Add([&](const std::shared_ptr<GraphAnim>& self, bool) {
        ++ends;
        // The listener's `self` still points to the animation although the last outside owner is
        // about to be dropped.
        EXPECT_EQ(self.get(), raw);
        holder.reset();
    });
    raw->Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(holder, nullptr);
}

// The start value is reported on the first step and the end value exactly once, on the last.
TEST_F(GraphAnimTest, InterpolationReportsItsStartAndExactlyOneEnd) {
    std::vector<int> values;
    auto ended = Run(GraphAnim::Interpolate(
        0, 10, 1.f, [&](int v) { values.push_back(v); }, &Easing::Linear));
    EXPECT_EQ(values, std::vector<int>{0});
    EXPECT_EQ(FramesUntil(ended, 0.25f), 4);
    // Four frames of 0.25 give 0, 2.5, 5, 7.5 and 10, and the int form cuts the fractions off: 2
    // and 7.
    EXPECT_EQ(values, (std::vector<int>{0, 2, 5, 7, 10}));

    values.clear();
    auto routine = GraphAnim::Interpolate(0, 10, 0.f, [&](int v) { values.push_back(v); });
    // With no duration the start value is skipped: one step reports the end value and finishes.
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_EQ(values, std::vector<int>{10});

    // Overshooting easings go past `to`; the rotation form extrapolates along the arc.
    float highest = 0.f;
    ended = Run(GraphAnim::Interpolate(
        0.f, 1.f, 1.f, [&](float v) { highest = std::max(highest, v); }, &Easing::Back::Out));
    FramesUntil(ended, 0.125f);
    EXPECT_GT(highest, 1.f);
    Quaternion last;
    // The easing gives 2 for any input, so the very first report is already twice the 90 degree
    // turn. A blend clamped to 1 would stop at 90.
    routine = GraphAnim::Interpolate(
        Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 1.f, [&](Quaternion q) { last = q; },
        [](float) { return 2.f; });
    routine->MoveNext();
    EXPECT_TRUE(Quaternion::Approximately(last, Quaternion::Euler(0, 0, 180)));

    // Arguments are checked on the first step only.
    auto missing = GraphAnim::Interpolate(Vec3{}, Vec3{1, 1, 1}, 1.f, nullptr);
    try {
        missing->MoveNext();
        FAIL();
    } catch (const Core::Common::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "callback");
    }
}

// The turning point of a shake is not compared with fixed numbers. The test checks the ratios
// between the offsets, the flat z and the rest position at both ends.
TEST_F(GraphAnimTest, ShakeIsPlanarOverAtLeastTwoSegmentsAndEndsAtRest) {
    std::vector<Vec3> offsets;
    // The 7 in z must have no effect, which the last loop over the offsets confirms. A frame of
    // 0.075 is half of a 0.15 second segment, so the five offsets are the start, half way out, the
    // turning point, half way back and the end.
    auto ended = Run(GraphAnim::SimpleShake(
        {1, 1, 7}, 0.3f, 5.f, [&](Vec3 v) { offsets.push_back(v); }, &Easing::Linear));
    FramesUntil(ended, 0.075f);
    // 0.3 x 5 truncates to 1, raised to 2 segments: 0 -> p1 over 0.15 s, then p1 -> 0.
    ASSERT_EQ(offsets.size(), 5u);
    EXPECT_EQ(offsets[0], (Vec3{0, 0, 0}));
    EXPECT_NEAR(offsets[2].x, 2.f * offsets[1].x, 1e-5f);
    EXPECT_NEAR(offsets[2].y, 2.f * offsets[1].y, 1e-5f);
    EXPECT_NEAR(offsets[3].x, offsets[1].x, 1e-5f);
    EXPECT_GT(std::hypot(offsets[2].x, offsets[2].y), 0.f);
    EXPECT_EQ(offsets.back(), (Vec3{0, 0, 0}));
    for (Vec3 v : offsets) EXPECT_EQ(v.z, 0.f);

    // A duration that is not positive is refused by an exception on the first step, unlike
    // Interpolate, which accepts 0.
    for (float duration : {0.f, -1.f}) {
        auto routine = GraphAnim::SimpleShake({1, 1, 0}, duration, 5.f, [](Vec3) {});
        try {
            routine->MoveNext();
            FAIL() << duration;
        } catch (const Core::Common::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "duration");
        }
    }
}

TEST_F(GraphAnimTest, SplineMotionReportsMissingChannelsAsZeroAndEndsAtOne) {
    struct Report {
        Vec3 position;
        Quaternion rotation;
        Vec3 scale;
        float time;
    };
    std::vector<Report> reports;
    // The points carry their own times, so the last one, at 1 second, sets the length: the first
    // report and four frames of 0.25 make five.
    auto position = std::make_shared<GraphAnim::PositionSpline>(
        std::make_shared<std::vector<GraphAnim::PositionPoint>>(
            std::vector<GraphAnim::PositionPoint>{{{0, 0, 0}, 0.f}, {{4, 2, 0}, 1.f}}),
        false, false);
    auto scale = std::make_shared<GraphAnim::PositionSpline>(
        std::make_shared<std::vector<GraphAnim::PositionPoint>>(
            std::vector<GraphAnim::PositionPoint>{{{1, -1, 2}, 0.f}, {{-3, -1, 2}, 0.5f}}),
        false, false);
    auto record = [&](Vec3 p, Quaternion r, Vec3 s, float n) { reports.push_back({p, r, s, n}); };
    auto ended = Run(GraphAnim::Spline(position, nullptr, nullptr, record, &Easing::Linear));
    FramesUntil(ended, 0.25f);
    ASSERT_EQ(reports.size(), 5u);
    for (const Report& r : reports) {
        // A missing rotation arrives as four zeros, which is not the identity. A callback has to
        // ignore the channels it gave no spline for and not apply them.
        EXPECT_EQ(r.rotation, (Quaternion{0, 0, 0, 0}));
        EXPECT_EQ(r.scale, (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(reports[1].time, 0.25f);
    EXPECT_EQ(reports.back().time, 1.f);
    EXPECT_EQ(reports.back().position, (Vec3{4, 2, 0}));

    // The longest spline sets the duration; negative scales are reported as 0.
    reports.clear();
    ended = Run(GraphAnim::Spline(position, nullptr, scale, record, &Easing::Linear));
    FramesUntil(ended, 0.25f);
    // The scale spline ends at 0.5 seconds but the position spline runs for 1, so there are five
    // reports again and the scale holds its last point for the rest.
    ASSERT_EQ(reports.size(), 5u);
    // The last scale point is (-3, -1, 2): both negative parts become 0 and the 2 stays.
    EXPECT_EQ(reports.back().scale, (Vec3{0, 0, 2}));
    EXPECT_EQ(reports[0].scale, (Vec3{1, 0, 2}));

    // Nothing to move along: no report at all.
    reports.clear();
    // Bare points have no times, so the duration is passed in, and 0 leaves nothing to play. A
    // single point ends without a report too, whatever its time.
    auto raw = std::make_shared<const std::vector<Vec3>>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(GraphAnim::Spline(raw, nullptr, nullptr, 0.f, record)->MoveNext());
    auto single = std::make_shared<std::vector<GraphAnim::PositionPoint>>(
        std::vector<GraphAnim::PositionPoint>{{{1, 1, 1}, 0.5f}});
    EXPECT_FALSE(GraphAnim::Spline(single, nullptr, nullptr, record)->MoveNext());
    EXPECT_TRUE(reports.empty());
}

// The wrappers check their callbacks before anything else. Zero durations and empty key lists
// would end a routine quietly, so those cases show that the missing callback is reported first.
TEST_F(GraphAnimTest, SplineWrappersNameTheirMissingCallbackFirst) {
    auto raw = std::make_shared<const std::vector<Vec3>>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
    auto turns = std::make_shared<const std::vector<Quaternion>>(
        std::vector<Quaternion>{Quaternion::Identity(), Quaternion::Euler(0, 0, 90)});
    struct Case {
        StepRoutinePtr routine;
        const char* name;
    };
    // The first case lacks both callbacks and must name the position one, which fixes the order of
    // the checks.
    std::vector<Case> cases{
        {GraphAnim::SplinePR(raw, turns, 0.f, nullptr, nullptr), "positionCallback"},
        {GraphAnim::SplinePR(
             raw, turns, 1.f, [](Vec3) {}, nullptr),
         "rotationCallback"},
        {GraphAnim::SplinePS(
             raw, raw, 1.f, [](Vec3) {}, nullptr),
         "scaleCallback"},
        {GraphAnim::SplineP(raw, 0.f, nullptr), "callback"},
        {GraphAnim::SplineS(GraphAnim::PositionKeys{}, nullptr), "callback"},
    };
    for (Case& c : cases) {
        try {
            c.routine->MoveNext();
            ADD_FAILURE() << c.name;
        } catch (const Core::Common::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.name);
        }
    }

    // The channels reach their own callbacks, the time last.
    std::vector<std::string> order;
    auto routine = GraphAnim::SplinePR(
        raw, turns, 1.f, [&](Vec3) { order.push_back("p"); }, [&](Quaternion) { order.push_back("r"); },
        [&](float) { order.push_back("t"); });
    // A single step is enough, because the first report already goes through the three callbacks.
    routine->MoveNext();
    EXPECT_EQ(order, (std::vector<std::string>{"p", "r", "t"}));
}

// A wait of zero ends on its first step without yielding, so it does not cost a frame.
TEST_F(GraphAnimTest, WaitsFollowTheGameClockAndFrameCounts) {
    EXPECT_FALSE(GraphAnim::Delay(0.f)->MoveNext());
    EXPECT_FALSE(GraphAnim::WaitForFrames(0)->MoveNext());
    EXPECT_EQ(FramesUntil(Run(GraphAnim::WaitForFrames(3)), 0.1f), 3);
    EXPECT_EQ(FramesUntil(Run(GraphAnim::Delay(1.f)), 0.25f), 4);
    // Scaled game time: twice as fast.
    Engine::Runtime::Time::SetTimeScale(2.f);
    // At scale 2 a frame of 0.25 advances game time by 0.5, so one second takes two frames where
    // it took four.
    EXPECT_EQ(FramesUntil(Run(GraphAnim::Delay(1.f)), 0.25f), 2);
}

// The wait lasts as long as the rest of the loop being played, not the whole clip.
TEST_F(GraphAnimTest, AnimatorWaitCoversTheRestOfTheCurrentLoop) {
    auto controller = std::make_shared<Engine::Animation::AnimatorController>();
    Engine::Animation::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Spin", Engine::Animation::AnimationClip{"Spin", 4.f, true, {}}, 1.f, {}},
                    {"Rest", Engine::Animation::AnimationClip{"Rest", 1.f, true, {}}, 1.f, {}}};
    controller->layers.push_back(layer);
    auto object = Engine::Scene::GameObject::Create("spinner");
    auto animator = object->AddComponent<Engine::Animation::Animator>(controller);
    animator->Update(0.f);
    // The position counts loops, so 2.25 is a quarter into the third one. Three quarters of a 4
    // second clip remain: 3 seconds, or 12 frames of 0.25.
    animator->Play("Spin", 0, 2.25f);
    EXPECT_EQ(FramesUntil(Run(GraphAnim::WaitForAnimator(animator)), 0.25f), 12);

    // A change of state ends it early; so does a missing or inactive animator.
    auto ended = Run(GraphAnim::WaitForAnimator(animator));
    loop.Step(0.25f);
    animator->Play("Rest", 0, 0.f);
    // An update of no length puts the new state in force without moving time, so the wait sees the
    // change on its next step.
    animator->Update(0.f);
    EXPECT_EQ(FramesUntil(ended, 0.25f), 1);
    EXPECT_FALSE(GraphAnim::WaitForAnimator(nullptr)->MoveNext());
    object->SetActive(false);
    EXPECT_FALSE(GraphAnim::WaitForAnimator(animator)->MoveNext());
}

// The deadline is checked before each step and counts as reached when the time equals it, in
// contrast to an animation's own time limit.
TEST_F(GraphAnimTest, LimitStopsTheRoutineAtItsDeadline) {
    int steps = 0;
    auto counting = [&steps] {
        return Routines::MakeStepRoutine([&steps]() -> Routines::StepCoroutine {
            // The loop is finite, so a limit that fails to stop it gives a wrong count and not an
            // endless test.
            for (int k = 0; k < 100; ++k) {
                ++steps;
                co_yield Routines::Next;
            }
        });
    };
    // With a limit of 0 the deadline has passed at the outset, so the inner routine does not get
    // even one step.
    EXPECT_FALSE(GraphAnim::Limit(counting(), 0.f)->MoveNext());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(FramesUntil(Run(GraphAnim::Limit(counting(), 1.f)), 0.25f), 4);
    // The steps fall at 0, 0.25, 0.5 and 0.75 seconds. At 1.0 the deadline ends the routine before
    // a fifth.
    EXPECT_EQ(steps, 4);

    // Without a stop function the routine is handed on whole, as a nested routine.
    auto inner = GraphAnim::WaitForFrames(2);
    auto limit = GraphAnim::Limit(inner, std::function<bool()>{});
    // The first step yields the inner routine itself for the runner to play, and the second ends
    // the wrapper. The wrapper does not step the inner routine here.
    ASSERT_TRUE(limit->MoveNext());
    EXPECT_EQ(std::get<StepRoutinePtr>(limit->Current()), inner);
    EXPECT_FALSE(limit->MoveNext());
    EXPECT_FALSE(GraphAnim::Limit(nullptr, 1.f)->MoveNext());
}

// Null entries are skipped, and a list with nothing to run ends on its first step.
TEST_F(GraphAnimTest, ParallelEndsWithItsLongestRoutineAndDropsFailures) {
    Engine::Log::LogCapture log;
    EXPECT_FALSE(GraphAnim::Parallel({})->MoveNext());
    EXPECT_FALSE(GraphAnim::Parallel({nullptr, nullptr})->MoveNext());
    // The routines advance together, so waits of 1 and 3 frames take 3 and not 4.
    EXPECT_EQ(FramesUntil(
                  Run(GraphAnim::Parallel({GraphAnim::WaitForFrames(1), GraphAnim::WaitForFrames(3)})), 0.1f),
              3);

    // A nested routine runs on its routine's own stack; a failure and an engine wait are logged.
    std::vector<std::string> notes;
    auto nesting = Routines::MakeStepRoutine([&notes]() -> Routines::StepCoroutine {
        co_yield GraphAnim::WaitForFrames(2);
        notes.push_back("outer resumed");
    });
    // Throws on its second step. Parallel drops this routine and keeps stepping the others.
    auto failing = Routines::MakeStepRoutine([]() -> Routines::StepCoroutine {
        co_yield Routines::Next;
        throw std::runtime_error("broken step");
    });
    // Parallel steps its routines itself and cannot serve a wait meant for the engine's runner, so
    // it logs the request.
    auto waiting = Routines::MakeStepRoutine(
        []() -> Routines::StepCoroutine { co_yield Engine::Tasks::WaitInstruction::Seconds(1.0); });
    auto ended = Run(GraphAnim::Parallel({nesting, failing, waiting}));
    // The nested wait takes frames 1 and 2 and ends on 3; its routine resumes on the next pass.
    EXPECT_EQ(FramesUntil(ended, 0.1f), 4);
    EXPECT_EQ(notes, std::vector<std::string>{"outer resumed"});
    // Each problem is logged once, and the count of 4 frames above shows that neither cut the
    // nesting routine short.
    EXPECT_EQ(log.Count("broken step"), 1);
    EXPECT_EQ(log.Count("WaitInstruction.Seconds isn't supported for GraphAnim.Parallel"), 1);
}

// Covers the guards for a missing view context, a missing routine and missing objects.
TEST_F(GraphAnimTest, ViewContextAndLayerHelpersRefuseWhatIsMissing) {
    auto anim = std::make_shared<EndlessAnim>();
    try {
        anim->StartAsyncRoutine(nullptr);
        FAIL();
    } catch (const std::logic_error& e) {
        // The message names the animation's type, as no Name has been set at this point.
        EXPECT_STREQ(e.what(), "EndlessAnim.ViewManager is null");
    }
    // The runner and controller getters throw, so any use of them for a null routine would break
    // the no-throw check that follows.
    struct NoViews final : Game::CoreKernel::AnimationsGraph::IGraphViewContext {
        Engine::Tasks::RoutineRunner& LevelBehaviour() override { throw std::logic_error("unused"); }
        Game::CoreKernel::AnimationsGraph::AnimationGraphController& Animations() override {
            throw std::logic_error("unused");
        }
        std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView> TryGetView(
            const std::shared_ptr<Game::CoreKernel::AnimationsGraph::IGraphModel>&) override {
            return nullptr;
        }
        Engine::Tasks::Task<std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView>>
        CreateObjectView(const std::shared_ptr<Game::CoreKernel::AnimationsGraph::IGraphModel>&) override {
            return Engine::Tasks::FromResult(
                std::shared_ptr<Game::CoreKernel::AnimationsGraph::GraphObjectView>());
        }
        void RemoveView(const std::shared_ptr<Game::CoreKernel::AnimationsGraph::IGraphModel>&) override {}
    };
    auto views = std::make_shared<NoViews>();
    anim->ViewManager = views;
    EXPECT_NO_THROW(anim->StartAsyncRoutine(nullptr));
    anim->Name = "fly";
    // Once a Name is set, it is what the text form shows.
    EXPECT_EQ(anim->ToString(), "fly");
    using Layer = Game::CoreKernel::AnimationsGraph::Animations::AnimationsHelper::Layer;
    // The null pointers are typed to pick the overload: one for a game object, one for a
    // component. Both do nothing on null.
    EXPECT_NO_THROW(GraphAnim::SwitchLayer(std::shared_ptr<Engine::Scene::GameObject>(), Layer::UI));
    EXPECT_NO_THROW(GraphAnim::SwitchLayer(std::shared_ptr<Engine::Scene::Component>(), Layer::UI));
}

}  // namespace

namespace {

// Runs both overloads, one with a position and rotation and one with just a parent and a flag. The
// template here loads at once, so each routine calls back and ends within its first step.
TEST_F(GraphAnimTest, InstantiationHandsOverTheNewObjectOnlyWhenItLoads) {
    const std::string guid = "0123456789abcdef0123456789abcdef";
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    templates.Register(guid, [] { return Engine::Scene::GameObject::Create("Sparkle"); });
    auto parent = Engine::Scene::GameObject::Create("board");
    auto reference = std::make_shared<Core::Common::AssetReferenceBase>(guid);

    std::vector<std::shared_ptr<Engine::Scene::GameObject>> loaded;
    auto onLoaded = [&](const std::shared_ptr<Engine::Scene::GameObject>& o) { loaded.push_back(o); };
    EXPECT_FALSE(GraphAnim::InstantiateAsync(reference, onLoaded, Vec3{1, 2, 0}, Quaternion::Identity(),
                                             parent->GetTransform())
                     ->MoveNext());
    EXPECT_FALSE(GraphAnim::InstantiateAsync(reference, onLoaded, parent->GetTransform(), false)->MoveNext());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Name(), "Sparkle");
    EXPECT_EQ(loaded[0]->GetTransform()->Parent(), parent->GetTransform());
    // The parent was left where it was created, so this does not tell a local position from a
    // world one unless the two differ there.
    EXPECT_EQ(loaded[0]->GetTransform()->Position(), (Vec3{1, 2, 0}));

    // Missing, invalid and unknown references end without a call.
    loaded.clear();
    // The first text does not have the form of an identifier; the next one does, but no template
    // is registered under it. Both end quietly, as a null reference does.
    auto invalid = std::make_shared<Core::Common::AssetReferenceBase>("not-a-guid");
    auto unknown = std::make_shared<Core::Common::AssetReferenceBase>("fedcba9876543210fedcba9876543210");
    for (const auto& r : {std::shared_ptr<Core::Common::AssetReferenceBase>(), invalid, unknown}) {
        EXPECT_FALSE(GraphAnim::InstantiateAsync(r, onLoaded, nullptr, true)->MoveNext());
    }
    EXPECT_TRUE(loaded.empty());
    // The registry is shared by the whole process and the fixture resets only the scene manager,
    // so the template has to be removed here.
    templates.Unregister(guid);
}

}  // namespace
